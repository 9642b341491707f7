#pragma once
// Page 9999.5555: the operation manual, full screen, through the manual viewer. It has no menu
// path; other pages open it through GL_CreatePage and it ends when the program changes page,
// or on Escape, which goes back to the page before it. Built in pages/viewer/; the diagnostics'
// Online Manual page opens it.
#include "base/message.h"

#define PAGE_PDFVIEWER 0x99995555u

// The manual file the viewer opens (a board path).
extern const char PdfViewer_ManualFile[];

// The manual page shown last; each opening starts there.
extern int usersguide_pagenum;

int pc_pdfviewer_create(int on);
int pc_pdfviewer_proc(int type, MsgArg a, MsgArg b, MsgArg c, MsgArg d);
