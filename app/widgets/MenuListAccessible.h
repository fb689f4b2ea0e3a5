#pragma once

// What a screen reader learns of a menu list: a pop-up menu whose rows are its menu items, each named by its text,
// described by its tooltip (which names its keys) and reported disabled while it cannot be taken.

// Makes every menu list known to the screen reader as a menu; the first call does it, the others nothing.
void exposeMenuListsAsMenus();
