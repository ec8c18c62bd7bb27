#pragma once

// Roles and states that assistive technology reads, where Qt's defaults
// for our classes say something untrue: a top-level form is a window (not
// a filler), an indicator is a radio button (not a check box) that cannot
// take the focus while disabled, a panel is a panel (not a frame), an
// image control is an image, and an announcer a status bar whose
// announcements are notifications.
// Installed once, before the first form is made.
void InstallAccessibility();
