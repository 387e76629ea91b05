#include "base/CLoadManage.h"

#include <gtest/gtest.h>

#include "CBinTable.h"
#include "CBmpTable.h"

namespace {

// An empty queue is finished from the start and reads nothing.
TEST(CLoadManage, AnEmptyQueueIsDoneAtOnce) {
    CBmpTable bmp;
    CBinTable bin;
    CLoadManage load;
    load.Create(&bmp, &bin);
    load.LoadStart();
    EXPECT_TRUE(load.IsFinish());
    load.Frame();
    load.Loaded();
    EXPECT_EQ(load.m_nLoaded, 0);
    EXPECT_EQ(load.GetPer(), 100);
}

// Four entries a tick; the n-th image entry decodes id n unless the table marks it for the cache.
TEST(CLoadManage, FourImagesATickMarkedOnesCountedNotDecoded) {
    CBmpTable bmp;
    CBinTable bin;
    CLoadManage load;
    load.Create(&bmp, &bin);
    for (int id = 0; id < 144; id++) load.Entry("char.gif", CLoadManage::TYPE_BMP);
    load.LoadStart();
    load.Frame();
    EXPECT_EQ(load.m_nLoaded, 4);
    EXPECT_EQ(load.GetPer(), 2);
    while (!load.IsFinish()) load.Frame();
    EXPECT_EQ(load.m_nBmpCount, 144);
    EXPECT_GT(bmp.GetWidth(140), 0);
    EXPECT_TRUE(bmp.IsCash(141));
    EXPECT_EQ(bmp.m_anCashImage[0], -1);  // 141 and 143 wait for their first use
}

// A data-file entry waits for its completion event; the images after it then go on.
TEST(CLoadManage, ADataEntryHoldsTheQueueUntilItCompletes) {
    CBmpTable bmp;
    CBinTable bin;
    CLoadManage load;
    load.Create(&bmp, &bin);
    load.Entry("char000.gif", CLoadManage::TYPE_BMP);
    load.Entry("data.bin", CLoadManage::TYPE_BIN);
    load.Entry("char001.gif", CLoadManage::TYPE_BMP);
    load.LoadStart();
    load.Frame();
    load.Frame();
    EXPECT_EQ(load.m_nLoaded, 1);
    EXPECT_EQ(load.m_nLoadType, CLoadManage::TYPE_BIN);
    load.Loaded();
    EXPECT_EQ(load.m_nBinCount, 1);
    load.Frame();
    EXPECT_TRUE(load.IsFinish());
    EXPECT_EQ(load.m_nBmpCount, 2);
    EXPECT_GT(bmp.GetWidth(1), 0);  // the second image entry is id 1
}

}  // namespace
