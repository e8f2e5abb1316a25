// The particle effects' motion: each effect moves its own way, loops without a jump in its flow and
// fades its particles in and out.
#include "app/desktop/particle_motion.h"

#include <gtest/gtest.h>

namespace {

using velmora::desktop::particle_at;
using velmora::desktop::particle_look;

TEST(ParticleMotion, SparksFallSmokeRisesAndBloodRunsDown) {
    const struct {
        const char* effect;
        bool rises;
    } cases[] = {{"percikan_listrik", false}, {"asap", true}, {"darah_mengalir", false}};
    for (const auto& c : cases) {
        const auto& look = particle_look(c.effect);
        ASSERT_GT(look.count, 0) << c.effect;
        // Every particle from just after its birth to just before its end, sampled by time.
        int rose = 0, fell = 0;
        for (int i = 0; i < look.count; ++i) {
            for (double t = 0.0; t < look.life; t += look.life / 20.0) {
                const auto now = particle_at(look, i, t);
                const auto later = particle_at(look, i, t + look.life / 40.0);
                if (later.offset.y > now.offset.y + 1e-6f)
                    ++rose;
                else if (later.offset.y < now.offset.y - 1e-6f)
                    ++fell;
            }
        }
        if (c.rises)
            EXPECT_GT(rose, fell * 4) << c.effect;
        else
            EXPECT_GT(fell, rose) << c.effect;
    }
}

TEST(ParticleMotion, AnEffectLoopsAndItsParticlesAreSpreadOverTheLoop) {
    const auto& look = particle_look("percikan_listrik");
    int fresh = 0;
    for (int i = 0; i < look.count; ++i) {
        const auto now = particle_at(look, i, 10.0);
        const auto a_loop_later = particle_at(look, i, 10.0 + look.life);
        EXPECT_NEAR(now.offset.x, a_loop_later.offset.x, 1e-3f);
        EXPECT_NEAR(now.offset.y, a_loop_later.offset.y, 1e-3f);
        EXPECT_NEAR(now.alpha, a_loop_later.alpha, 1e-3f);
        // Opacity stays within the look's own.
        EXPECT_GE(now.alpha, 0.0f);
        EXPECT_LE(now.alpha, look.colour.a);
        fresh += glm::length(now.offset) < 0.2f ? 1 : 0;
    }
    // Not all born together: at any moment some are young and near the source, most are not.
    EXPECT_GT(fresh, 0);
    EXPECT_LT(fresh, look.count / 2);
}

TEST(ParticleMotion, AParticleIsBornUnseenAtTheSource) {
    for (const char* effect : {"percikan_listrik", "asap", "darah_mengalir", "an effect with no look"}) {
        const auto& look = particle_look(effect);
        // A moment after the first particle is born, at the time its phase puts it at the loop's start.
        const double phase = velmora::desktop::particle_random(0, 0) / look.count;
        const auto born = particle_at(look, 0, look.life - phase * look.life + 1e-4);
        EXPECT_LT(glm::length(born.offset), 0.01f) << effect;
        EXPECT_LT(born.alpha, 0.01f) << effect;
    }
}

}  // namespace
