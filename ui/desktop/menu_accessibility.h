#pragma once
// Menu items as assistive tools read them: the item's caption without its mnemonic marks. Qt's
// own menu item takes out only the first "&", so "&Enregistrer &sous ..." would be read with
// the second one; such items get the accessible interface below instead.

namespace zunavrex {

// Installs, once for the application, the accessibility factory for menu items whose caption
// holds more than one mnemonic mark; every other item keeps Qt's own interface.
void InstallMenuItemAccessibility();

} // namespace zunavrex
