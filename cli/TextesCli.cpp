#include "TextesCli.h"

namespace ohmaton {

TextesCli chargeTextes(const QString& cheminTraduction)
{
    TextesCli textes;
    // The one place where lang.omt re-labels the tool. When cheminTraduction names a file (not a folder), the
    // translation unit's ChargerTraduction is to apply it here: the captions by their control names
    // (NomsLegendesCli), then textes.noms and textes.messages. Until that reader exists the built-in texts stand.
    Q_UNUSED(cheminTraduction);
    return textes;
}

} // namespace ohmaton
