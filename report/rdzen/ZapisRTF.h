#pragma once
// RTF of a rich-text document, as word processors read it: paragraphs with
// their alignment, spacing, indents and page breaks, fonts (name, size,
// bold, italic, underline, strike-out, colours), tables (spanned cells
// included; a table inside a cell gives its cells' paragraphs), pictures
// (JPEG and PNG bytes as they are, any other picture as PNG) and hyperlinks
// with their targets. Text is code page 1250 with a Unicode escape for every
// letter beyond ASCII, so Polish letters read right everywhere.

#include "report/rdzen/StronyRaportu.h"

#include <QByteArray>
#include <QSizeF>
#include <QString>

class QTextDocument;

class TZapisRTF
{
public:
    // The whole document as RTF, on paper of `papier` millimetres (A4 unless
    // told) with the margins.
    static QByteArray Rtf(const QTextDocument &dokument, const BX_Marginesy &marginesy,
                          const QSizeF &papier = QSizeF(210, 297));

    // Writes the RTF to `plik` whole (never half a file). False, with the
    // reason in `blad`, when it could not be written.
    static bool Zapisz(const QTextDocument &dokument, const QString &plik, const BX_Marginesy &marginesy,
                       QString *blad = nullptr);
};
