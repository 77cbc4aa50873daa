/*
 * Applies the alignment chosen for the current language; in a language other than these three the
 * text keeps the alignment it has.
 */
#include "game/core/text/RTLConverter.h"

#include "engine/services/Localization.h"

namespace game::core {

void RTLConverter::SetRTL() {
    const std::string language = Service<Localization>().CurrentLanguage();
    if (language == "English") text.SetAlignment(settings.englishAlignment);
    if (language == "Hindi") text.SetAlignment(settings.hindiAlignment);
    if (language == "Arabic") text.SetAlignment(settings.arabicAlignment);
}

}  // namespace game::core
