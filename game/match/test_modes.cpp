// The developer's two test modes, in which the keys drive a figure round the ball park: a car that ignores
// the walls, and a walker that tries them out.
#include <fmt/format.h>

#include <cmath>

#include "framework/app/canvas.h"
#include "framework/base/log.h"
#include "framework/io/resource_manager.h"
#include "game/match/match_rules.h"
#include "game/shell/app_data.h"
#include "game/world/map.h"
#include "game/world/scene_place.h"
#include "game/world/screen_facing.h"
#include "resources/rodovovi.h"

namespace game {
namespace {

// In field units and degrees per step.
constexpr float CAR_PUSH = 3.0f;
constexpr float CAR_TOP_SPEED = 35.0f;
constexpr int CAR_TURN = 10;
constexpr float WALKER_PUSH = 1.5f;
constexpr float WALKER_TOP_SPEED = 17.5f;
constexpr float JUMP_SPEED = 8.0f;
// Added to the speed before each move, so a jump rises by 6.67, 5.33, 4, 2.67 and 1.33 units and
// tops out at about 20.
constexpr float GRAVITY = -1.3333334f;
// Shares of the ground speed that are kept.
constexpr float JUMP_DRAG = 0.92f;
constexpr float GROUND_FRICTION = 0.93f;
/// A heading is measured on screen, where the ground's axes are turned by this much.
constexpr int GROUND_TURN = 45;

bool IsHeld(int key) {
    return Canvas::GetInstance().CheckKeyState(key);
}

bool IsSteered() {
    return IsHeld(Canvas::KEY_UP) || IsHeld(Canvas::KEY_DOWN) || IsHeld(Canvas::KEY_LEFT) ||
           IsHeld(Canvas::KEY_RIGHT);
}

void ScaleGroundSpeed(Vector3D& v, float rate) {
    v.x_ *= rate;
    v.z_ *= rate;
}

// Height is left out, so a jump neither counts against the limit nor is cut by it. A ground
// velocity of (30, 40) has speed 50, and a limit of 35 scales it by 0.7 to (21, 28), keeping its
// direction.
void LimitGroundSpeed(Vector3D& v, float topSpeed) {
    const float speed = std::sqrt(v.x_ * v.x_ + v.z_ * v.z_);
    if (speed > topSpeed) ScaleGroundSpeed(v, topSpeed / speed);
}

// One step of movement for both modes. Jumping and friction need the figure exactly on the ground,
// so in the air it keeps its ground speed and cannot jump again.
void JumpAndRoll(Player& car) {
    if (car.pos_.y_ == 0) {
        if (IsHeld(Canvas::KEY_SELECT)) {
            car.v_.y_ = JUMP_SPEED;
            car.a_.y_ = GRAVITY;
            ScaleGroundSpeed(car.v_, JUMP_DRAG);
        }
        // Also applied on the step of the take-off, so a jump starts with 0.92 * 0.93, about 0.86,
        // of the ground speed.
        ScaleGroundSpeed(car.v_, GROUND_FRICTION);
    }
    // Kept from before the move, because Update_car_chFence derives its facing from the two
    // positions.
    car.old_pos_ = car.pos_;
    car.v_.y_ += car.a_.y_;
    car.pos_.Add(car.v_);
    // Landing must give exactly 0, which the test at the top compares with, and clearing the
    // gravity keeps a standing figure from gaining downward speed.
    if (car.pos_.y_ < 0) car.pos_.y_ = car.v_.y_ = car.a_.y_ = 0;
}

// The angle must be from 0 to 359: dividing by 90 picks a quarter, so 359 gives 3 but 360 would
// give 4.
void Face(Player& car, int angle) {
    car.ChangeDirect8(Player::DIRECT8_CONVERT[FacingSector8(angle)]);
    car.ChangeDirect4(Player::DIRECT4_CONVERT[angle / 90]);
}

void DriveCars(GameManager& match, void (Player::*drive)()) {
    if (match.carList_.IsEmpty()) return;
    Player& followed = *match.carList_.FirstElement();
    if (match.paramI_[GameManager::PARAMI_STATECNT] == 1) {
        followed.pos_ = Map::GetPosFromPosition(GameManager::POSITION_PITCHER);
    }
    for (const auto& car : match.carList_) (*car.*drive)();
    // The camera is set after the drive so that it follows this step's position, not the last
    // one's.
    followed.screen_pos = GameCamera::ConvertGlobalToScreen(OnGround(followed.pos_));
    GameCamera::camera_pos.Set(followed.screen_pos.x, followed.screen_pos.y, 0);
    GameCamera::camera_cursor_pos = GameCamera::camera_pos;
}

}  // namespace

std::shared_ptr<Player> GameManager::Generate_car() {
    const auto car = std::make_shared<Player>();
    // The number is looked up before the new car joins the list, so the car's own unset number
    // does not count as taken.
    const int id = rules::FirstFreeNumber(
        carList_, [](const Player& other) { return other.paramI_[Player::PARAMI_PLAYERID]; });
    car->paramI_[Player::PARAMI_CHARATYPE] = Player::CHARATYPE_CAR;
    car->paramI_[Player::PARAMI_PLAYERID] = id;
    carList_.Add(car);
    Log::Info(fmt::format("test car {} made", id));
    return car;
}

void GameManager::Update_p50_miniGame_init() {
    Generate_car();
    ChangeState(STATE_P51_MINIGAME_MAIN);
}

void GameManager::Update_p51_miniGame_main() {
    DriveCars(*this, &Player::Update_car);
}

void GameManager::Update_p60_chFence_init() {
    Generate_car();
    ChangeState(STATE_P61_CHFENCE_MAIN);
}

void GameManager::Update_p61_chFence_main() {
    DriveCars(*this, &Player::Update_car_chFence);
}

void Player::Update_car() {
    int& heading = carP_[CARP_ROTATE];
    if (IsSteered()) {
        const int turn = IsHeld(Canvas::KEY_LEFT) ? CAR_TURN : IsHeld(Canvas::KEY_RIGHT) ? -CAR_TURN : 0;
        // Adding 360 before the remainder keeps the heading from going negative: 0 with a right
        // turn gives 350, not -10.
        heading = (heading + turn + 360) % 360;
        const Vector3D ahead = GameUtil::GetRotateVec(1, 0, (heading + GROUND_TURN) % 360);
        const float push = IsHeld(Canvas::KEY_UP) ? CAR_PUSH : IsHeld(Canvas::KEY_DOWN) ? -CAR_PUSH : 0;
        v_.Add(push * ahead.x_, 0, push * ahead.y_);
        LimitGroundSpeed(v_, CAR_TOP_SPEED);
    }
    JumpAndRoll(*this);
    // The heading grows the opposite way from the angle Face takes and starts a quarter turn off:
    // 0 becomes 90, 90 becomes 0 and 350 becomes 100.
    Face(*this, (360 + 90 - heading) % 360);
}

// Each key pushes along both ground axes, which is one straight direction on screen. Opposite keys
// cancel, and up with right adds (0, 3), along z alone. Unlike in Update_car there is no heading;
// the facing follows the movement.
void Player::Update_car_chFence() {
    ++paramI_[PARAMI_SEBCNT];
    if (IsSteered()) {
        if (IsHeld(Canvas::KEY_UP)) v_.Add(-WALKER_PUSH, 0, WALKER_PUSH);
        if (IsHeld(Canvas::KEY_DOWN)) v_.Add(WALKER_PUSH, 0, -WALKER_PUSH);
        if (IsHeld(Canvas::KEY_RIGHT)) v_.Add(WALKER_PUSH, 0, WALKER_PUSH);
        if (IsHeld(Canvas::KEY_LEFT)) v_.Add(-WALKER_PUSH, 0, -WALKER_PUSH);
        LimitGroundSpeed(v_, WALKER_TOP_SPEED);
    }
    JumpAndRoll(*this);
    // Without a direction of movement the last facing stays.
    if (const auto direct = GameManager::GetMoveDirect(old_pos_, pos_)) Face(*this, direct->angle);
    address_ = GameCamera::ConvertGlobalToAddress(pos_);
    addressInfo_ = GameCamera::ConvertGlobalToAddressInfo(pos_);
    Reflect_mapchip();
}

void Player::Draw_car_insert(Graphics& /*g*/) {
    const ScenePlace place(pos_, false);
    AppData::GetInstance().InsertGameObject(AppData::GOBJTYPE_RODOVOVI_CAR, paramI_[PARAMI_PLAYERID],
                                            place.depth, RESRODOVOVI_IMG_CAR00, RESRODOVOVI_SEB_CAR00,
                                            paramI_[PARAMI_DIRECT8], place.point.x, place.point.y, 0, 0);
}

void Player::Draw_car(Graphics& g, int ox, int oy, int img, int seb, int frame) {
    AppData& apdat = AppData::GetInstance();
    const ResourceManager& pictures = Require(apdat.resRodovovi_);
    apdat.DrawSeb(g, ox, oy, pictures.GetSeb(seb), pictures.GetImage(img), frame);
}

}  // namespace game
