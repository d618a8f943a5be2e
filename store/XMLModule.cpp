#include "store/XMLModule.h"

TFormXML *FormXML = nullptr;
