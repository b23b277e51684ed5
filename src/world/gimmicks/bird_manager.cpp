/*
 * Keeps a flock of birds that is built once and used again for every flight. Activate places the
 * birds at one anchor and starts a routine for each, which waits, flies and hides its bird. One
 * more routine unlocks the tap after the longest of these times.
 */
#include "world/gimmicks/bird_manager.h"

#include "analytics/webtrekk_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/chance.h"
#include "engine/scene/stage.h"
#include "world/scenery/glide.h"

namespace kiro::world {

using namespace engine;

void BirdManager::OnStart() {
    for (int i = 0; i < birdCount; ++i) {
        Object& bird = Stage::Get().Instantiate(BirdTemplate, &Owner());
        // The birds hang under this object and take over the anchors' local positions, so the
        // anchors need the same parent for the places to match.
        bird.localPosition = anchorLeft->localPosition;
        bird.Get<Animator>().SetEnabled(false);
        bird.SetActive(false);
        birds.emplace_back(bird);
    }
}

void BirdManager::Activate(bool left) {
    // A tap during a flight would put birds that are still in the air back to the start.
    if (std::exchange(isActivated, true)) return;
    WebtrekkManager::Get().TrackVoegel();
    audioSource->PlayOnce(audioClip);

    const Vec3 start = (left ? anchorLeft : anchorRight)->localPosition;
    const Vec3 end = (left ? anchorRight : anchorLeft)->localPosition;
    float birdDelay = 0;
    float maxDelay = 0;
    for (const Ref<Object>& bird : birds) {
        bird->SetActive(true);
        bird->localScale.x = left ? 1 : -1;
        bird->localPosition = start + UP * RandomFloat(-0.5f, 0.5f);
        // The delays add up, so the birds leave one after another: the tenth sets out after 1 to 2
        // seconds.
        birdDelay += RandomFloat(0.1f, 0.2f);
        const float birdDuration = RandomFloat(5, 7);
        // The last to leave need not be the last to arrive. Delay 0.1 with duration 7 ends at 7.1,
        // delay 0.3 with duration 5 at 5.3, and 7.1 is kept.
        maxDelay = std::max(maxDelay, birdDelay + birdDuration);
        StartRoutine(AnimateBird(bird, bird->localPosition, end, birdDelay, birdDuration));
    }
    StartRoutine(ResetDelayed(maxDelay));
}

Routine BirdManager::AnimateBird(Ref<Object> bird, Vec3 fromPos, Vec3 toPos, float delay, float duration) {
    co_await Seconds{delay};
    bird->Get<Animator>().SetEnabled(true);
    auto flight = Glide(bird, fromPos, toPos, duration, Ease::IN_OUT);
    co_await flight;
    bird->Get<Animator>().SetEnabled(false);
    bird->SetActive(false);
}

Routine BirdManager::ResetDelayed(float delay) {
    co_await Seconds{delay};
    isActivated = false;
}

}  // namespace kiro::world
