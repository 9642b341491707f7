#pragma once
// After the panel changed an effects channel assignment: the subscriptions whose reads address
// effects units by channel are read again at the channels now selected, and the knobs are
// assigned anew. flag 0: the selected channel changed; 1: the reference channel.
void notify_fxuch_assign_tally(int flag);
