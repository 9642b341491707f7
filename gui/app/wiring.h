#pragma once
// The composition root: the one place that knows every floor. It installs, at start, every
// table and hook through which a lower floor reaches a higher one: the dispatcher's receivers,
// the object types, the page table and tab rules, and the hooks of the base, draw, services
// and widgets floors (see gui/README.md for the floors and the rules of a page group).

// Installs everything, once (later calls do nothing). It runs before main, so every program
// and test that links kw4 starts wired; Kw4_Start reports any hook left empty.
void Kw4_Wire();
// Puts back the dispatcher's receivers as the program has them (tests that replaced them).
void Kw4_WireDispatch();
