/*
 * Shows a score by switching on one of ten stacked pictures per digit, and the best score as text.
 */
#include "games/small/asteroids/satellit.h"

namespace kiro::small {

void Satellit::setValue(int score, int highscore) {
    constexpr int HIGHEST = 99;
    // Unclamped, 120 would have a tens digit of 12 and match no picture.
    score = std::clamp(score, 0, HIGHEST);
    highscore = std::clamp(highscore, 0, HIGHEST);
    for (int digit = 0; digit < 10; ++digit) {
        ziffernFirst[digit]->SetActive(digit == score / 10);
        ziffernSecond[digit]->SetActive(digit == score % 10);
    }
    highscoreFirst->text = std::to_string(highscore / 10);
    highscoreSecond->text = std::to_string(highscore % 10);
}

}  // namespace kiro::small
