#pragma once
// The program's windows, each created once in the program's fixed order.

#include <QStringList>

#include <memory>

class TFormMainStart;
class TFormXML;

// The program's data module: made by UtworzOkna, deleted by its caller after
// the windows. Only app/ reads it: it hands the module to each window that
// needs it (UstawPartnerow), and no core links app/, so a core that reaches
// for it does not build.
extern TFormXML *FormXML;

// Creates every window of the program into its program-wide instance, in
// the fixed order, the main window first: it owns every other window, so
// they all live until it goes. Only windows that are opened or handed to
// another are made: the document editor is made anew for each document by
// its opener (TFormEdytorHTML2::Edytuj; the section windows get it as an
// OtwieraczDokumentu, TOtwieraczEdytora), and the plain-text file editor has
// no opener yet. The data module (FormXML) is made among
// them; the caller deletes it after the windows. Then hands each window its
// partners (the windows it opens, the data module, the document opener)
// through its UstawPartnerow, and connects the site builder's hidden button
// to the printed report: windows never look each other up in the
// program-wide instances.
// `argumenty`: the command line without the program's name.
//
// The one place that knows the program's windows: main.cpp calls it at
// start, and the test of window sizes (tests/test_okna.cpp) calls it to
// open every window there is, so a window added here is checked too.
std::unique_ptr<TFormMainStart> UtworzOkna(const QStringList &argumenty);
