/*
 * Re-encodes Unicode Hindi for a font that draws Devanagari at Latin codes. The text is decoded to
 * UTF-32, so that one element is one code point, then its quotes are paired, the short i and the
 * reph are moved to where they are drawn, and a table swaps the characters. The order matters: the
 * moves look for Devanagari, which the table replaces, and the table's rows work on the result of
 * the rows before them.
 */
#include "game/core/text/UnicodeToKrutidev.h"

#include <filesystem>

namespace game::core {
namespace {

using Characters = std::u32string;

constexpr size_t kNone = Characters::npos;
constexpr char32_t kShortI = U'ि';
// The table has no row that seeks this letter, so one put in by the reordering reaches the output
// unchanged.
constexpr char32_t kLegacyShortI = U'f';
constexpr char32_t kVirama = U'्';
constexpr std::u32string_view kReph = U"र्";
// Characters that belong to the syllable before them, so the reph has to pass over them too.
constexpr std::u32string_view kVowelSignsAndMarks = U"ािीुूृेैोौं:ँॅ";

// clang-format off
constexpr std::pair<std::u32string_view, std::u32string_view> kReplacements[] = {
    // Punctuation comes first, because the letters below are drawn by the same codes.
    {U"‘", U"^"}, {U"’", U"*"}, {U"“", U"Þ"}, {U"”", U"ß"}, {U"(", U"¼"}, {U")", U"½"},
    {U"{", U"¿"}, {U"}", U"À"}, {U"=", U"¾"}, {U"।", U"A"}, {U"?", U"\\"}, {U"-", U"&"},
    {U"µ", U"&"}, {U"॰", U"Œ"}, {U",", U"]"}, {U".", U"-"},
    // Digits.
    {U"०", U"å"}, {U"१", U"ƒ"}, {U"२", U"„"}, {U"३", U"…"}, {U"४", U"†"}, {U"५", U"‡"},
    {U"६", U"ˆ"}, {U"७", U"‰"}, {U"८", U"Š"}, {U"९", U"‹"}, {U"x", U"Û"},
    // Letters with a nukta.
    {U"\u095E्", U"¶+"}, {U"\u0958", U"d+"}, {U"\u0959", U"[k+"}, {U"\u095A", U"x+"}, {U"\u095B्", U"T+"}, {U"\u095B", U"t+"},
    {U"\u095C", U"M+"}, {U"\u095D", U"<+"}, {U"\u095E", U"Q+"}, {U"\u095F", U";+"}, {U"\u0931", U"j+"}, {U"\u0929", U"u+"},
    // Conjuncts that have a glyph of their own.
    {U"त्त्", U"Ù"}, {U"त्त", U"Ùk"}, {U"क्त", U"ä"}, {U"दृ", U"–"}, {U"कृ", U"—"}, {U"ह्न", U"à"},
    {U"ह्य", U"á"}, {U"हृ", U"â"}, {U"ह्म", U"ã"}, {U"ह्र", U"ºz"}, {U"ह्", U"º"}, {U"द्द", U"í"},
    {U"क्ष्", U"{"}, {U"क्ष", U"{k"}, {U"त्र्", U"«"}, {U"त्र", U"="}, {U"ज्ञ", U"K"}, {U"छ्य", U"Nî"},
    {U"ट्य", U"Vî"}, {U"ठ्य", U"Bî"}, {U"ड्य", U"Mî"}, {U"ढ्य", U"<î"}, {U"द्य", U"|"}, {U"द्व", U"}"},
    {U"श्र", U"J"}, {U"ट्र", U"Vª"}, {U"ड्र", U"Mª"}, {U"ढ्र", U"<ª"}, {U"छ्र", U"Nª"}, {U"क्र", U"Ø"},
    {U"फ्र", U"Ý"}, {U"द्र", U"æ"}, {U"प्र", U"ç"}, {U"ग्र", U"xz"}, {U"रु", U"#"}, {U"रू", U":"},
    {U"क्क", U"ô"}, {U"न्न", U"é"}, {U"्र", U"z"},
    // Independent vowels.
    {U"ओ", U"vks"}, {U"औ", U"vkS"}, {U"आ", U"vk"}, {U"अ", U"v"}, {U"ई", U"bZ"}, {U"इ", U"b"},
    {U"उ", U"m"}, {U"ऊ", U"Å"}, {U"ऐ", U",s"}, {U"ए", U","}, {U"ऋ", U"_"}, {U"ऑ", U"v‚"},
    // Consonants, each half form before its full form.
    {U"क्", U"D"}, {U"क", U"d"}, {U"ख्", U"["}, {U"ख", U"[k"}, {U"ग्", U"X"}, {U"ग", U"x"},
    {U"घ्", U"?"}, {U"घ", U"?k"}, {U"ङ", U"³"}, {U"च्", U"P"}, {U"च", U"p"}, {U"छ", U"N"},
    {U"ज्", U"T"}, {U"ज", U"t"}, {U"झ्", U"÷"}, {U"झ", U">"}, {U"ञ", U"¥"}, {U"ट्ट", U"ê"},
    {U"ट्ठ", U"ë"}, {U"ट", U"V"}, {U"ठ", U"B"}, {U"ड्ड", U"ì"}, {U"ड्ढ", U"ï"}, {U"ड", U"M"},
    {U"ढ", U"<"}, {U"ण्", U"."}, {U"ण", U".k"}, {U"त्", U"R"}, {U"त", U"r"}, {U"थ्", U"F"},
    {U"थ", U"Fk"}, {U"द्ध", U")"}, {U"द", U"n"}, {U"ध्", U"è"}, {U"ध", U"/k"}, {U"न्", U"U"},
    {U"न", U"u"}, {U"प्", U"I"}, {U"प", U"i"}, {U"फ्", U"¶"}, {U"फ", U"Q"}, {U"ब्", U"C"},
    {U"ब", U"c"}, {U"भ्", U"H"}, {U"भ", U"Hk"}, {U"म्", U"E"}, {U"म", U"e"}, {U"य्", U"¸"},
    {U"य", U";"}, {U"र", U"j"}, {U"ल्", U"Y"}, {U"ल", U"y"}, {U"ळ", U"G"}, {U"व्", U"O"},
    {U"व", U"o"}, {U"श्", U"'"}, {U"श", U"'k"}, {U"ष्", U"\""}, {U"ष", U"\"k"}, {U"स्", U"L"},
    {U"स", U"l"}, {U"ह", U"g"},
    // Vowel signs and marks.
    {U"ॉ", U"‚"}, {U"ो", U"ks"}, {U"ौ", U"kS"}, {U"ा", U"k"}, {U"ी", U"h"}, {U"ु", U"q"},
    {U"ू", U"w"}, {U"ृ", U"`"}, {U"े", U"s"}, {U"ै", U"S"}, {U"ं", U"a"}, {U"ँ", U"¡"},
    {U"ः", U"%"}, {U"ॅ", U"W"}, {U"ऽ", U"·"}, {U"\u093C", U"+"}, {U"् ", U"~ "}, {U"्", U"~"},
    // The game's own rows. The last two also rewrite what earlier rows have produced.
    {U"@$", U"<color='yellow'>"}, {U"$@", U"</color>"},
    {U"#", U"x"}, {U"&", U"}"},
};
// clang-format on

void ReplaceAll(Characters& text, std::u32string_view find, std::u32string_view replacement) {
    // The search goes on after the inserted text, so a replacement that contains the sought text
    // is not matched again. The sought text must not be empty, since that would match without end.
    for (size_t at = text.find(find); at != kNone; at = text.find(find, at + replacement.size())) {
        text.replace(at, find.size(), replacement);
    }
}

void PairApostrophes(Characters& text) {
    // Quotes alternate between opening and closing: 'a' 'b becomes ^a* ^b, where the last has no
    // partner and the second call changes nothing. This must come before the table, which writes
    // an apostrophe for a half श and in its colour tag.
    while (text.find(U'\'') != kNone) {
        text = UnicodeToKrutidev::ReplaceFirstOccurrence(text, U"'", U"^");
        text = UnicodeToKrutidev::ReplaceFirstOccurrence(text, U"'", U"*");
    }
}

/// The sign is drawn before its whole cluster. One that opens the text has no cluster and stays.
void MoveShortIForward(Characters& text) {
    for (size_t at = text.find(kShortI, 1); at != kNone; at = text.find(kShortI, at + 1)) {
        // Stepping back puts the index on the consonant, which is where the legacy sign lands
        // after the swap. Each swap keeps the length, so the index stays valid.
        const char32_t consonant = text[--at];
        ReplaceAll(text, Characters{consonant, kShortI}, Characters{kLegacyShortI, consonant});
        // Carries the sign over each half consonant before it. In स्थि the first swap gives स ् f
        // थ with the index at 2; this loop finds the virama at 1 and gives f स ् थ with the index
        // at 0. The lower bound of 2 keeps both reads inside the text.
        for (; at >= 2 && text[at - 1] == kVirama; at -= 2) {
            const char32_t half = text[at - 2];
            ReplaceAll(text, Characters{half, kVirama, kLegacyShortI}, Characters{kLegacyShortI, half, kVirama});
        }
    }
}

/// The reph is drawn after its syllable. One that ends the text has no syllable and stays.
void MoveRephBack(Characters& text) {
    for (size_t at = text.find(kReph); at != kNone && at > 0; at = text.find(kReph)) {
        const size_t start = at + kReph.size();
        if (start == text.size()) return;
        // The first character after the reph is taken whatever it is, then the signs that follow
        // it. The minimum turns "not found" into the end of the text.
        const size_t end = std::min(text.find_first_not_of(kVowelSignsAndMarks, start + 1), text.size());
        const Characters syllable = text.substr(start, end - start);
        // In कर्मा the syllable is मा, so the text becomes कमाZ. The reph is gone from there,
        // which lets the next search from the start find another.
        ReplaceAll(text, Characters(kReph) + syllable, syllable + U'Z');
    }
}

}  // namespace

// Expects UTF-8 and returns UTF-8. For example, कर्मा leaves the reordering as कमाZ and the table
// as dekZ.
std::string UnicodeToKrutidev::UnicodeToKrutiDev(std::string_view text) {
    // A path is the standard library's one converter between Unicode forms that is not deprecated.
    Characters characters = std::filesystem::path(std::u8string(text.begin(), text.end())).u32string();
    PairApostrophes(characters);
    MoveShortIForward(characters);
    MoveRephBack(characters);
    // Each row runs over the whole text before the next, so longer sequences must stand above
    // their parts. क्ष gives {k by its own row; if क् and ष were replaced first, it would give
    // D"k.
    for (const auto& [unicode, legacy] : kReplacements) ReplaceAll(characters, unicode, legacy);
    const std::u8string encoded = std::filesystem::path(characters).u8string();
    return {encoded.begin(), encoded.end()};
}

std::u32string UnicodeToKrutidev::ReplaceFirstOccurrence(std::u32string source, std::u32string_view find,
                                                         std::u32string_view replace) {
    // Without a match the copy comes back unchanged, which PairApostrophes relies on for an odd
    // quote.
    const size_t at = source.find(find);
    if (at != kNone) source.replace(at, find.size(), replace);
    return source;
}

}  // namespace game::core
