#include "Edition.h"

unsigned char g_editionCode = kEditionNetfile;
