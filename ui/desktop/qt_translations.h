#pragma once
// Qt's own texts in French: the standard buttons, the file dialogs, the overwrite question and
// the edit fields' context menus, from the translations Qt installs beside its libraries; and
// the French locale for what Qt writes itself.

class QCoreApplication;

namespace zunavrex {

// Installs qtbase_fr on `app`; false when the translation file is missing, in which case Qt's
// own texts stay in English and the editor works as before.
bool InstallFrenchQtTranslation(QCoreApplication& app);

// Dates, times and sizes in French (the file dialogs' columns among them), whatever locale the
// system gives the editor.
void UseFrenchLocale();

} // namespace zunavrex
