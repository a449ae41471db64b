#pragma once
// The keyboard navigation of the library's buttons: the keys each control
// hands on to its runtime part in place of the one typed.

namespace controls {

// Check box, radio button and 3-state box: Enter, Down and Right act as Tab;
// Up and Left as Shift+Tab; every other key (Space included) is unchanged.
int toggleNavigationKey(int nKey);

// Push button: Up and Left act as Shift+Tab, Down and Right as Tab; every
// other key (Enter and Tab included) is unchanged.
int pushButtonNavigationKey(int nKey);

// Enter or Space: the keys that activate a focused push button.
bool isPushButtonActivationKey(int nKey);

} // namespace controls
