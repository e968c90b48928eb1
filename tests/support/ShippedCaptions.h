#pragma once
// The shipped texts a test world puts into its running Config_LocaleText
// (loadShippedCaptions, loadShippedTexts) come from the one reader of the
// shipped files.

#include "EnglishText.h"
