/*
 * Holds the game's texts as two lists of key and text pairs, one English and one Russian, and
 * decides from a language code which of them applies. The builders take the credits as a parameter
 * and pass each name through one helper that sets a caption above it; the other texts are
 * literals. Nothing here keeps state, and the choice of language does not build a table: the
 * caller builds both and picks one. Texts are later found by key, so a key added to or renamed in
 * one list needs the same change in the other.
 */
#include "services/LocalizationTables.h"

#include <cctype>

namespace corvela {

namespace {

// Puts the caption and a colon on one line and the names on the next: "Graphics" with the names
// "A, B" gives "[9EA3A8FF]Graphics:[-]", a line break and "A, B". Empty names still leave the
// caption and its line break.
std::string Credit(std::string_view caption, const std::string& names) {
    // This tag is closed by the "[-]" after the colon, so it covers the caption and not the names.
    std::string text = "[9EA3A8FF]";
    text.append(caption);
    text += ":[-]\n";
    text += names;
    return text;
}

}  // namespace

// Each key may stand only once: the map later built from this list keeps the first text of a
// repeated key and drops the other without a word.
StringTable BuildStringsEN(const Credits& credits) {
    // A long text is written as adjacent literals that join without a separator, so the space at
    // the end of a piece must stay.
    return {
        {"selectPack", "SELECT PACK"},
        {"selectFieldSize", "SELECT FIELD SIZE"},
        {"selectLevel", "SELECT LEVEL"},
        {"moves", "Moves:"},
        {"pairs", "Paths:"},
        {"freeHint", "+1 hint for free"},
        {"name", "Corvela"},
        {"programming", Credit("Programming", credits.programming)},
        {"graphics", Credit("Graphics", credits.graphics)},
        {"sound", Credit("Sound & music", credits.sound)},
        {"leveldesign", Credit("Level desing", credits.levelDesign)},
        {"Daily", "Visit the game 3 days in a row and get free 3 hints!"},
        {"DailyRewarded", "Congratulations! You get 3 hints"},
        {"rate", "Rate"},
        {"notNow", "Not now"},
        {"never", "Never"},
        {"rateText", "Love the game? Please rate it"},
        // The endpoint mark is the Cyrillic letter, as on the cells.
        {"tutStep1",
         "To complete the level you need to connect all the numbers to the endpoints (\u0445)."},
        {"tutStep2",
         "Number means amount of cells that must be used between the number and the endpoint."},
        {"tutStep3", "You can connect only one number to each endpoint."},
        {"tutStep4", "Paths cannot cross. If you need to remove a path, just tap on it."},
        {"levelComplete", "LEVEL COMPLETE!"},
        {"againToExit", "Press again to exit"},
        {"cannotSave", "Progress cannot be saved:\nfree some disk space"},
        {"cannotSaveBar", "Progress is not saved: free some disk space"},
        {"shareText", "New original puzzle 'Corvela'. You should try it too!"},
        {"packClassic", "Classic pack"},
        {"packBridges", "Bridges pack"},
        {"packGreedy", "Nodes pack"},
        {"adtext", "Relaxing and super popular puzzle"},
        {"adplaytext", "Play Now"},
        {"halcyra", "New Game!"},
        // Where a share only copies its text, as on a desktop. Two lines: one is wider than
        // the menu's toast.
        {"sharedToClipboard", "The message is on the clipboard:\npaste it anywhere"},
        // The advertising-consent question of the menu and its links.
        {"consentQuestion",
         "May our advertising partners use data from this device to show you adverts chosen "
         "for you?"},
        {"consentYes", "Yes"},
        {"consentNo", "No"},
        {"adPartners", "Our advertising partners"},
        {"adDataPolicy", "How partners use your data"},
        {"privacyPolicy", "Privacy policy"},
    };
}

// Keys are compared exactly, capitals included ("Daily", but "rate"), and are not derived from the
// texts: "packGreedy" names the Nodes pack. A text can be reworded freely while its key stays.
StringTable BuildStringsRU(const Credits& credits) {
    return {
        {"selectPack", "ВЫБЕРИТЕ ПАКЕТ"},
        {"selectFieldSize", "ВЫБЕРИТЕ РАЗМЕР ПОЛЯ"},
        {"selectLevel", "ВЫБЕРИТЕ УРОВЕНЬ"},
        {"moves", "Ходы:"},
        {"pairs", "Пути:"},
        {"freeHint", "+1 подсказка бесплатно"},
        {"name", "Corvela"},
        {"programming", Credit("Программирование", credits.programming)},
        {"graphics", Credit("Графика", credits.graphics)},
        {"sound", Credit("Звук и музыка", credits.sound)},
        {"leveldesign", Credit("Дизайн уровней", credits.levelDesign)},
        {"Daily", "Заходите в игру 3 дня подряд, и получите 3 подсказки бесплатно!"},
        {"DailyRewarded", "Поздравляем! Вы получаете 3 подсказки"},
        {"rate", "Оценить"},
        {"notNow", "Не сейчас"},
        {"never", "Никогда"},
        {"rateText", "Понравилась игра? Пожалуйста, поставьте оценку"},
        {"tutStep1",
         "Чтобы пройти уровень, необходимо подключить все числа к конечным точкам (\u0445)."},
        {"tutStep2",
         "Число - это количество клеток в пути, которое должно быть задействовано, между этим "
         "числом и конечной точкой."},
        {"tutStep3", "К каждой конечной точке может быть подключено только одно число."},
        {"tutStep4",
         "Пути не могут пересекаться. Если нужно удалить путь, просто нажмите на него."},
        {"levelComplete", "УРОВЕНЬ ПРОЙДЕН!"},
        {"againToExit", "Нажмите еще раз, чтобы выйти"},
        {"cannotSave", "Прогресс не сохраняется:\nосвободите место на диске"},
        {"cannotSaveBar", "Прогресс не сохраняется: освободите место на диске"},
        {"shareText", "Я играю в новую оригинальную головоломку 'Corvela'. Советую!"},
        {"packClassic", "Пакет Классический"},
        {"packBridges", "Пакет Мосты"},
        {"packGreedy", "Пакет Узлы"},
        {"adtext", "Увлекательная и супер популярная головоломка"},
        {"adplaytext", "Играть!"},
        {"halcyra", "Новая игра!"},
        {"sharedToClipboard", "Сообщение скопировано\nв буфер обмена"},
        {"consentQuestion",
         "Разрешить нашим рекламным партнёрам использовать данные этого устройства, чтобы "
         "показывать вам подходящую рекламу?"},
        {"consentYes", "Да"},
        {"consentNo", "Нет"},
        {"adPartners", "Наши рекламные партнёры"},
        {"adDataPolicy", "Как партнёры используют данные"},
        {"privacyPolicy", "Политика конфиденциальности"},
    };
}

// Looks at the first two characters only, so "RU", "ru-RU" and "rus" all choose Russian. An empty
// code matches neither language and gives English.
bool UsesRussianTable(std::string_view languageCode) {
    std::string code;
    // A code shorter than two characters is no error: substr from 0 just takes what is there.
    for (const char ch : languageCode.substr(0, 2)) {
        // tolower is undefined for negative values, which a plain char can hold, hence the cast to
        // unsigned char.
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    return code == "ru" || code == "uk";
}

}  // namespace corvela
