#pragma once
// The set-up items of the panel's memory (aid 18) one by one: "Info@Operation Setup Data@…"
// and "Info@System Setup Data@…". An operation item is written through (panel message, image
// and cache at once); a system item is written, read back, and its cache changes only with the
// panel's answer. Encoders: add, remove, read, initread read the item; put, set write it; other
// ids -1. Decoders give the cached value while the item is to be sent (or in TallyMode); the
// list decoders queue their lines themselves.
#include "core/subscribe.h"
#include "core/tree.h"

// Operation items, one value each.
int pnl_enc_sramope_scrnsvr(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_sramope_importpath(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_sramope_touchbuzz(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_sramope_tldisppriority(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_sramope_errorstatus(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_sramope_autoload(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_sramope_vk_pair_assign(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_sramope_direct_recall(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_sramope_initial_menu_set(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_sramope_usb_auto_scan(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_sramope_mouse_wheel_direction(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_sramope_mouse_slider_control(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_sramope_regname_display(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_sramope_unnecessarythumb(ClientReqData_t* req, CmdData_t** out);
int pnl_dec_sramope_scrnsvr(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int pnl_dec_sramope_importpath(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int pnl_dec_sramope_touchbuzz(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int pnl_dec_sramope_tldisppriority(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                                   int size);
int pnl_dec_sramope_errorstatus(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int pnl_dec_sramope_version(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int pnl_dec_sramope_autoload(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int pnl_dec_sramope_vk_pair_assign(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                                   int size);
int pnl_dec_sramope_direct_recall(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                                  int size);
int pnl_dec_sramope_initial_menu_set(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                                     int size);
int pnl_dec_sramope_usb_auto_scan(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                                  int size);
int pnl_dec_sramope_mouse_wheel_direction(ClientReqDataQueue_t* blk, CmdString_t* node,
                                          char* value, int size);
int pnl_dec_sramope_mouse_slider_control(ClientReqDataQueue_t* blk, CmdString_t* node,
                                         char* value, int size);
int pnl_dec_sramope_regname_display(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                                    int size);
int pnl_dec_sramope_unnecessarythumb(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                                     int size);

// Numbered operation items (entry in num_arg1) and the key code.
int pnl_enc_sramope_color_select_dat(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_sramope_GroupName_select_dat(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_sramope_keycode(ClientReqData_t* req, CmdData_t** out);
int pnl_dec_sramope_color_select_dat(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                                     int size);
int pnl_dec_sramope_GroupName_select_dat(ClientReqDataQueue_t* blk, CmdString_t* node,
                                         char* value, int size);
int pnl_dec_sramope_keycode(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);

// Lists: the 64 timeline regions ("n,v" writes one region; a changed region goes out as its own
// "n, v" line), and the 15 shortcuts of group num_arg1 ("s,text").
int pnl_enc_sramope_tlpriority(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_sramope_tlregdisplay(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_sramope_ShotCut_select_dat(ClientReqData_t* req, CmdData_t** out);
int pnl_dec_sramope_tlpriority(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int pnl_dec_sramope_tlregdisplay(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                                 int size);
int pnl_dec_sramope_ShotCut_select_dat(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                                       int size);

// System items: written and read back.
int pnl_enc_sramsys_file_autoconvert(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_sramsys_fm_dataport_disable(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_sramsys_nfs_enable(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_sramsys_nfs_server(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_sramsys_nfs_mountpoint(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_sramsys_nfs_mountoption(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_sramsys_file_load_lock(ClientReqData_t* req, CmdData_t** out);
int pnl_dec_sramsys_file_autoconvert(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                                     int size);
int pnl_dec_sramsys_fm_dataport_disable(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                                        int size);
int pnl_dec_sramsys_nfs_enable(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int pnl_dec_sramsys_nfs_server(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int pnl_dec_sramsys_nfs_mountpoint(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                                   int size);
int pnl_dec_sramsys_nfs_mountoption(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                                    int size);
int pnl_dec_sramsys_file_load_lock(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                                   int size);
