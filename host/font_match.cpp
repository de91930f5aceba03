/*
 * Turns a logical font record into a fontconfig pattern of family, weight, slant and scalability,
 * plus a language for known character sets. It asks fontconfig for the installed fonts sorted by
 * closeness and keeps the scalable faces that name a file. Faces whose language set covers the
 * needed language come first, and the others fill any room left, up to most.
 */
#include "host/font_match.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>

namespace host {
namespace {

struct CharSetLanguageRow {
  uint8_t char_set;
  const char* language;
};

// The machine's own code page is the Greek one, so the default character set
// asks for Greek as well.
constexpr CharSetLanguageRow kCharSetLanguages[] = {
    {1, "el"},    {161, "el"},    {204, "ru"},    {178, "ar"}, {162, "tr"}, {177, "he"},
    {186, "lt"},  {238, "pl"},    {163, "vi"},    {222, "th"}, {128, "ja"}, {129, "ko"},
    {134, "zh-cn"}, {136, "zh-tw"},
};

bool FontconfigReady() {
  // FcInit runs once, on first use; a failure is kept, so every later match returns empty.
  static const bool ready = FcInit() == FcTrue;
  return ready;
}

// Windows weights run 1..1000 (400 normal, 700 bold); 0 leaves it to the system.
int FontconfigWeight(int32_t weight) {
  if (weight <= 0) return FC_WEIGHT_REGULAR;
  // Weights above 1000 are clamped first, so 1200 is converted as 1000.
  return FcWeightFromOpenType(std::min<int32_t>(weight, 1000));
}

bool Covers(FcPattern* font, const char* language) {
  if (language == nullptr) return true;
  FcLangSet* langs = nullptr;
  // A face that states no languages counts as not covering any language.
  if (FcPatternGetLangSet(font, FC_LANG, 0, &langs) != FcResultMatch) return false;
  return FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>(language)) == FcLangEqual;
}

}  // namespace

const char* CharSetLanguage(uint8_t char_set) {
  for (const CharSetLanguageRow& row : kCharSetLanguages) {
    if (row.char_set == char_set) return row.language;
  }
  return nullptr;
}

std::vector<MatchedFace> MatchFaces(const FontDescription& description, size_t most) {
  std::vector<MatchedFace> covering, others;
  if (!FontconfigReady() || most == 0) return covering;

  FcPattern* pattern = FcPatternCreate();
  const std::string family = description.face_name.empty() ? "sans-serif" : description.face_name;
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, FontconfigWeight(description.weight));
  FcPatternAddInteger(pattern, FC_SLANT, description.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  const char* language = CharSetLanguage(description.char_set);
  if (language != nullptr) {
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(language));
  }
  // The configuration's substitutions and the defaults are applied to the pattern before sorting,
  // as fontconfig matching expects.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);

  FcResult result = FcResultNoMatch;
  // With trim false, the sorted set keeps every font, not only those that add new characters.
  FcFontSet* sorted = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
  if (sorted != nullptr) {
    for (int i = 0; i < sorted->nfont && covering.size() < most; ++i) {
      FcPattern* font = sorted->fonts[i];
      FcChar8* file = nullptr;
      FcBool scalable = FcFalse;
      int index = 0;
      if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || file == nullptr) continue;
      if (FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) != FcResultMatch || !scalable) continue;
      FcPatternGetInteger(font, FC_INDEX, 0, &index);
      MatchedFace face{reinterpret_cast<const char*>(file), index};
      if (Covers(font, language)) {
        covering.push_back(face);
      } else if (others.size() < most) {
        others.push_back(face);
      }
    }
    FcFontSetDestroy(sorted);
  }
  FcPatternDestroy(pattern);

  for (const MatchedFace& face : others) {
    if (covering.size() >= most) break;
    covering.push_back(face);
  }
  return covering;
}

}  // namespace host
