#pragma once
// Version and device information of the menu program.
int GetMenuDetailInfo();
