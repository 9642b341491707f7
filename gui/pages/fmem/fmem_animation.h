#pragma once
// What the animation pages of both frame-memory generations share: the Record page's
// information box, the user region of each output from the switcher's user-region tallies,
// and the texts of the switcher's refusals of a key-frame run.
#include <cstddef>
#include <cstdint>

// A tally of user region `user` (1..8): its comma list of up to 69 unit codes, where 110 + k
// puts output FM(k + 1) in the region. Entries of outputs not named keep their value.
void FmKeyFrame_AssignUser(uint32_t regions[8], int user, const char* value);
// The message of a refusal code (160..175 the run's first output, 176..191 the pair's second)
// with the operation's title and the user region of the output concerned: o the first output
// (0..7), pair whether a second one takes part. False when the code is no refusal.
bool FmKeyFrame_Refusal(int code, const char* title, const uint32_t regions[8], int o, bool pair, char* out,
                        size_t size);

// The Record page's information box: its frame, the captions "File Name" and "Duration", and
// the two values as given (drawn, updated by the caller).
void FmAnimation_DrawInfoBox(const char* name, const char* duration);
// One value field of the box (0 the name, 1 the duration), drawn and updated.
void FmAnimation_DrawInfoValue(int field, const char* text);
