#pragma once
// The page producer: fills the tags of a page template. A tag is "<#" + name
// + ">", the name being any run of characters other than blanks, "<" and ">".
// Every tag is handed to the handler in the order of the text and replaced by
// its answer; names are compared by the handler, exactly. A handler that does
// not know a name answers an empty text, so unknown tags disappear. Answers
// are put in as they are and never searched for tags again. The work is
// linear in the length of the template.

#include <QString>

#include <functional>

// Answers one tag by its name (without "<#" and ">").
using ObslugaZnacznika = std::function<QString(const QString &nazwa)>;

// The template with every tag replaced by the handler's answer. A handler
// that is empty counts as one that knows no tag.
QString RozwinSzablon(const QString &szablon, const ObslugaZnacznika &obsluga);
