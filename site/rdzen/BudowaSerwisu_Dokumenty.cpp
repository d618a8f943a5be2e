// TBudowaSerwisu (site/rdzen/BudowaSerwisu.h): bodies with documents and galleries.
// The bodies of the biographies, family-history and gallery pages. They also
// write the detail pages, the gallery pages and the photo copies of their
// entries; until those are made the pages stand with an empty table.

#include "site/rdzen/BudowaSerwisu.h"

QString TBudowaSerwisu::TrescBiogramy()
{
    return PoczatekTabeli() + KoniecTabeli();
}

QString TBudowaSerwisu::TrescHistoria()
{
    return PoczatekTabeli() + KoniecTabeli();
}
