#pragma once
// What the Process page of the FXU Input/Output menu greys, by model and active line.

// The button ids (ending at 0) the Process page greys for the model code M and active line L.
const int* fxu_process_greyed(int M, int L);
