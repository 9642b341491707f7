#pragma once
// A lower floor reaches a higher one only through a hook: a function pointer that the
// composition root (app/wiring.cpp) fills at start. Each is defined with KW4_HOOK, which
// records its name, so a start can log every hook that nothing filled (a missing
// registration must not fail silently); a hook left empty does nothing and answers its
// default.

// Records a hook by name with a test that says whether it is filled. Returns 0.
int Hook_Record(const char* name, bool (*filled)());
// The names of the recorded hooks nothing filled, at most max of them into names (may be
// null); their count.
int Hooks_Missing(const char** names, int max);
// One log line for each hook nothing filled. Their count.
int Hooks_ReportMissing();

template <class T>
using Kw4HookType = T;

// Defines the hook variable `name` of the function pointer type given after it, empty, and
// records it.
#define KW4_HOOK(name, ...)                                                                \
    Kw4HookType<__VA_ARGS__> name = nullptr;                                               \
    [[maybe_unused]] static const int name##_recorded_ =                                   \
        Hook_Record(#name, [] { return name != nullptr; })

// Calls a hook, or gives `dflt` when it is empty.
#define KW4_CALL(hook, dflt, ...) ((hook) ? (hook)(__VA_ARGS__) : (dflt))
