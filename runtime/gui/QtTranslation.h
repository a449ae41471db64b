#pragma once
// Qt's own texts (standard buttons, the folder dialog) in the programs'
// language. The programs speak only Italian, so the translation is loaded
// whatever the locale.

namespace rt {

// The name of Qt's translation catalogue that is loaded.
inline constexpr const char* kQtTranslationName = "qtbase_it";

// Loads kQtTranslationName from Qt's translations folder into the running
// application, once. Answers true when it is loaded (now or before).
bool installQtTranslation();

} // namespace rt
