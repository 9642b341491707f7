// Start-up presets of the set-up caches and the head rules the handlers share.
#include "menus/syspnl/setupcache.h"

#include <gtest/gtest.h>

#include "core/util.h"
#include "menus/syspnl/sysconf.h"

// The cache entries are packed: their numbers reach the checks as copies (+entry.field), since
// a check binds its arguments by reference and a packed field may sit at any address.
namespace {

TEST(SetupCache, StartUpPresets)
{
    TallyWireInfo[3][7].dst_addr = 5;
    XptAssign[1][2].video_src = 9;
    SIC_AuxBusNameCount = 4;
    SetupTarget = 1;
    menu_encdec_init();
    EXPECT_STREQ(TallyMatrixName_src[0].name, "IN001");
    EXPECT_STREQ(TallyMatrixName_src[998].name, "IN999");
    EXPECT_STREQ(TallyMatrixName_src[999].name, "1000");
    EXPECT_STREQ(TallyMatrixName_src[1023].name, "1024");
    EXPECT_STREQ(TallyMatrixName_dst[0].name, "OUT001");
    EXPECT_STREQ(TallyMatrixName_dst[998].name, "OUT999");
    EXPECT_STREQ(TallyMatrixName_dst[999].name, "1000");
    for (const auto& level : TallyWireInfo)
        for (const auto& e : level)
            ASSERT_EQ(+e.dst_addr, 0xFFFF);
    for (const auto& e : TallyEnableInfo)
        ASSERT_EQ(+e.dst_addr, 0xFFFF);
    for (const auto& e : TallyCopyInfo) {
        ASSERT_EQ(+e.to, 0xFFFF);
        ASSERT_EQ(+e.from, 0xFFFF);
    }
    for (const auto& dcu : ParaTallyInfo)
        for (const auto& e : dcu)
            ASSERT_EQ(+e.address, 65535u);
    for (const auto& port : SerialTallySrcAssign)
        for (const auto& e : port)
            ASSERT_EQ(+e.source, 65535u);
    EXPECT_EQ(+XptAssign[1][2].video_src, 0);
    EXPECT_EQ(SIC_AuxBusNameCount, 0);
    EXPECT_EQ(sys_read_setuptarget(nullptr), 3);
    EXPECT_EQ(SetupTargetHead.refcount, 0);
}

TEST(SetupCache, ValueHeadRules)
{
    BufHead_t h = {};
    EXPECT_EQ(setup_value_enc(&h, 10), 0);
    EXPECT_EQ(setup_value_enc(&h, 10), 0);
    EXPECT_EQ(h.refcount, 2);
    EXPECT_EQ(h.sendcount, 2);
    EXPECT_TRUE(h.flag & BUFHEAD_NEEDSEND);
    EXPECT_TRUE(setup_value_dec_gate(&h));
    EXPECT_TRUE(setup_value_dec_gate(&h));
    EXPECT_EQ(h.sendcount, 0);
    EXPECT_FALSE(h.flag & BUFHEAD_NEEDSEND);
    EXPECT_FALSE(setup_value_dec_gate(&h));
    for (int id : {3}) {
        EXPECT_EQ(setup_value_enc(&h, id), 0);
    }
    for (int id : {0, 1, 4, 5, 6, 7, 9, 12, 13, 14, 15, -1}) {
        EXPECT_EQ(setup_value_enc(&h, id), -1) << id;
    }
    for (int i = 0; i < 4; ++i)
        setup_value_enc(&h, 11);
    EXPECT_EQ(h.refcount, 0);  // never below 0
    EXPECT_EQ(setup_value_enc(&h, 8), 0);
    EXPECT_EQ(h.sendcount, 0);
}

TEST(SetupCache, QueueAppendsAtTheTail)
{
    ConfQueue_t* list = nullptr;
    ConfQueue_t* a = pnl_add_queue(&list);
    ConfQueue_t* b = pnl_add_queue(&list);
    ConfQueue_t* c = pnl_add_queue(&list);
    EXPECT_EQ(list, a);
    EXPECT_EQ(a->prev, nullptr);
    EXPECT_EQ(a->next, b);
    EXPECT_EQ(b->prev, a);
    EXPECT_EQ(c->prev, b);
    EXPECT_EQ(c->next, nullptr);
    b->data = ifd_malloc(4);
    b->head.refcount = 3;
    c->head.refcount = 7;  // no record: not counted
    EXPECT_EQ(conf_queue_free(&list), 3);
    EXPECT_EQ(list, nullptr);
}

}  // namespace
