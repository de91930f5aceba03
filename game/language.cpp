#include "game/language.h"

#include <cstring>

namespace kelvo {
namespace {

// A further language is one more table and one more entry here.
const LanguageTexts* const kLanguages[] = {&kGreekTexts, &kEnglishTexts};

struct LanguageState {
  const LanguageTexts* texts = &kGreekTexts;
};

LanguageState& State() {
  static LanguageState state;
  return state;
}

}  // namespace

const LanguageTexts* FindLanguage(const char* code) {
  if (code == nullptr) return nullptr;
  for (const LanguageTexts* texts : kLanguages) {
    if (std::strcmp(texts->code, code) == 0) return texts;
  }
  return nullptr;
}

void SetLanguage(const LanguageTexts* texts) { State().texts = texts != nullptr ? texts : &kGreekTexts; }

const LanguageTexts& Texts() { return *State().texts; }

}  // namespace kelvo
