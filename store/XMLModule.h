#pragma once
// The data module: reads and writes every section list, keeps the page
// templates and built-in pictures, converts pictures and exports documents.
// It knows no window. One program-wide instance, FormXML.

#include <QString>

class TFormXML
{
public:
    TFormXML() = default;
    TFormXML(const TFormXML &) = delete;
    TFormXML &operator=(const TFormXML &) = delete;

    // --- Section list files ---

    // --- Page templates, built-in pictures, pictures, document export ---
};

extern TFormXML *FormXML;
