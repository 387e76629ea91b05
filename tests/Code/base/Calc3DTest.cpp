#include "base/Calc3D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/CVector2.h"
#include "base/Rect.h"

class Calc3DTest : public ::testing::Test {
protected:
    void SetUp() override { Calc3D::Init(); }
};

TEST_F(Calc3DTest, TablesHoldExactZerosAndOnes) {
    EXPECT_EQ(Calc3D::DegSin(0), 0.0);
    EXPECT_EQ(Calc3D::DegSin(180), 0.0);
    EXPECT_EQ(Calc3D::DegCos(90), 0.0);
    EXPECT_EQ(Calc3D::DegCos(270), 0.0);
    EXPECT_EQ(Calc3D::DegSin(90), 1.0);
    EXPECT_EQ(Calc3D::DegCos(180), -1.0);
    // Built with the game's PI, not a finer one: cosine 60 lies a hair above one half.
    EXPECT_GT(Calc3D::DegCos(60), 0.5);
    EXPECT_EQ(Calc3D::DegSin(30), std::sin(30 * 3.14159265 / 180));
}

TEST_F(Calc3DTest, AnglesWrapAndCutToWholeDegrees) {
    EXPECT_EQ(Calc3D::DegSin(-90), Calc3D::DegSin(270));
    EXPECT_EQ(Calc3D::DegSin(450), Calc3D::DegSin(90));
    EXPECT_EQ(Calc3D::DegSin(-360), Calc3D::DegSin(0));
    EXPECT_EQ(Calc3D::DegSin(719), Calc3D::DegSin(359));
    EXPECT_EQ(Calc3D::DegSin(45.9), Calc3D::DegSin(45));
    EXPECT_EQ(Calc3D::DegCos(360), 1.0);
    // Far outside what callers pass, the lookup still stays inside the tables.
    EXPECT_EQ(Calc3D::DegSin(1170), Calc3D::DegSin(90));
    EXPECT_EQ(Calc3D::DegSin(-1000), Calc3D::DegSin(80));
    EXPECT_EQ(Calc3D::DegSin(std::numeric_limits<double>::quiet_NaN()), 0.0);
}

TEST_F(Calc3DTest, TurnAngleDeg) {
    struct Row {
        int current, target, step, result;
    };
    const Row rows[] = {
        {350, 10, 5, -5},  // the short way crosses 0; 355 after RadLimitsDeg
        {10, 12, 5, 12},   // arrives
        {0, 180, 5, 5},    // exactly opposite turns clockwise
        {0, 90, 90, 90},   // a step equal to the distance still steps, landing on it
        {90, 0, 10, 80},
        {-170, 170, 15, 175},
    };
    for (const Row& r : rows)
        EXPECT_EQ(Calc3D::TurnAngleDeg(r.current, r.target, r.step), r.result)
            << r.current << " -> " << r.target << " by " << r.step;
    EXPECT_EQ(Calc3D::RadLimitsDeg(Calc3D::TurnAngleDeg(350, 10, 5)), 355);
}

TEST_F(Calc3DTest, LimitsAndConversions) {
    EXPECT_EQ(Calc3D::RadLimitsDeg(360), 0);
    EXPECT_EQ(Calc3D::RadLimitsDeg(-1), 359);
    EXPECT_EQ(Calc3D::RadLimitsDeg(720), 360);  // wraps once only
    EXPECT_DOUBLE_EQ(Calc3D::RadLimits(-Calc3D::PI), Calc3D::PI);
    EXPECT_DOUBLE_EQ(Calc3D::RADtoDEG(Calc3D::DEGtoRAD(123)), 123);
    EXPECT_TRUE(Calc3D::NearZero(0.049));
    EXPECT_FALSE(Calc3D::NearZero(-0.05));
    EXPECT_EQ(Calc3D::Abs(-4), 4);
    EXPECT_EQ(Calc3D::AbsF(-2.5), 2.5);
}

// The angle rules side by side, where they part: the full remainder rule, the lift of at
// most one turn and the single wrap.
TEST_F(Calc3DTest, TheAngleRulesPartBelowOneTurnUnderZero) {
    struct Row {
        double deg, mod, lift;
    };
    const Row rows[] = {
        // deg     Mod360  LiftMod360
        {0,       0,      0},
        {359.5,   359.5,  359.5},
        {360,     0,      0},
        {725,     5,      5},
        {-10,     350,    350},
        {-360,    0,      0},
        {-370,    350,    -10},   // more than a turn below 0: the lift falls short
        {-1e-20,  360,    0},     // -1e-20 + 360 rounds to 360: after the remainder, or before it
    };
    for (const Row& r : rows) {
        EXPECT_EQ(Calc3D::Mod360(r.deg), r.mod) << r.deg;
        EXPECT_EQ(Calc3D::LiftMod360(r.deg), r.lift) << r.deg;
        if (r.deg == std::trunc(r.deg)) {
            EXPECT_EQ(Calc3D::Mod360(int(r.deg)), int(r.mod)) << r.deg;
        }
    }
    static_assert(Calc3D::Mod360(-725) == 355 && Calc3D::Mod360(719) == 359);
    EXPECT_EQ(Calc3D::RadLimitsDeg(-370), -10);  // one wrap only
}

// The arc tangent with the x difference first and the z difference second.
TEST_F(Calc3DTest, CalcAngleXZ) {
    D3DXVECTOR3 origin;
    EXPECT_EQ(Calc3D::CalcAngleXZ(D3DXVECTOR3(50, 0, 0), origin), std::atan2(50.0, 0.0));
    EXPECT_EQ(Calc3D::CalcAngleXZ(D3DXVECTOR3(0, 9, -50), origin), std::atan2(0.0, -50.0));  // y takes no part
    EXPECT_EQ(Calc3D::CalcAngleXZ(D3DXVECTOR3(0.04, 0, -0.04), origin), 0);
    EXPECT_NE(Calc3D::CalcAngleXZ(D3DXVECTOR3(0.06, 0, 0), origin), 0);
}

TEST(GeometryRecords, RectHits) {
    Rect r(10, 20, 30, 40);
    EXPECT_TRUE(r.IsHit(Rect(39, 59, 5, 5)));
    EXPECT_FALSE(r.IsHit(Rect(40, 20, 5, 5)));  // sharing the right edge
    EXPECT_FALSE(r.IsHit(Rect(10, 60, 5, 5)));  // sharing the bottom edge
    EXPECT_FALSE(r.IsHit(Rect(15, 25, 0, 5)));  // an empty rectangle hits nothing
    EXPECT_FALSE(Rect(15, 25, 5, 0).IsHit(r));
    EXPECT_TRUE(r.IsHitPoint(10, 20));
    EXPECT_FALSE(r.IsHitPoint(40, 20));
    EXPECT_FALSE(r.IsHitPoint(10, 60));
    EXPECT_TRUE(r.IsHitPoint(39.5, 59.5));
    r.Move(-10, -20);
    EXPECT_TRUE(r.IsHitPoint(0, 0));
}

TEST(GeometryRecords, VectorMagnitudeIgnoresP) {
    CVector2 v;
    v.x = 3;
    v.y = 4;
    v.p = 100;
    EXPECT_EQ(v.Magnitude(), 5);
    v.Clear();
    EXPECT_EQ(v.Magnitude(), 0);
}
