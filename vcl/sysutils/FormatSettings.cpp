/*
 * Keeps the user's numeric conventions, read once from the environment's locale.
 */
#include "FormatSettings.h"

const TFormatSettings& FormatSettings() {
    static const TFormatSettings user = TFormatSettings::FromLocale("");
    return user;
}
