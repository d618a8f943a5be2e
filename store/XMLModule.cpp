// TFormXML (store/XMLModule.h): the one program-wide instance of the data module.

#include "store/XMLModule.h"

TFormXML *FormXML = nullptr;
