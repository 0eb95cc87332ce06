// Frame-stepped motions. Each frame adds the acceleration to the speed and then the speed to the position, so
// after n frames a body has moved n * V + A * n * (n + 1) / 2.
#include "game/world/game_util.h"

namespace game {

float GameUtil::SetVStop(float dis, int t) {
    return t == 1 ? 0 : 2 * dis / (t - 1);
}

float GameUtil::SetAStop(float dis, int t) {
    return t == 0 || t == 1 ? 0 : -2 * dis / ((t - 1) * t);
}

float GameUtil::SetVReturn(float dis, int t) {
    return 2 * dis / (t + 2);
}

float GameUtil::SetAReturn(float dis, int t) {
    return -4 * dis / (t * (t + 2));
}

float GameUtil::SetVVelocity(float dis, int t) {
    return dis / t;
}

// Even motion has no acceleration; this only completes the pair.
float GameUtil::SetAVelocity(float, int) {
    return 0;
}

float GameUtil::SetVdecreV(float decre_rate, float dis, int time) {
    return 2 * dis / (2 * time + (decre_rate - 1) * (time + 1));
}

float GameUtil::SetAdecreV(float decre_rate, float dis, int time) {
    return (decre_rate - 1) * SetVdecreV(decre_rate, dis, time) / time;
}

float GameUtil::SetV(float a, float dis, int time) {
    return dis / time - (time + 1) * a * 0.5f;
}

float GameUtil::GetA_fixV0DIS(float v0, float dis, int time) {
    return 2 * (dis - time * v0) / (time * (time + 1));
}

float GameUtil::SetAMSet(float dis, int t1, int t2) {
    const int frames = t1 * (t1 + t2);
    return frames == 0 ? 0 : dis / frames;
}

float GameUtil::Convert_return(float now, int time, float dis) {
    if (now <= 0 || now > time) return 0;
    const float a = -8 * dis / (time * time);
    return (now + 1) * now * a * 0.5f + (2 * dis / time - (time + 2) * a * 0.25f) * now;
}

}  // namespace game
