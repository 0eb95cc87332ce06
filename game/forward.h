// Forward declarations for the game's headers. Also makes the framework's names visible in `game`.
#pragma once

namespace framework {

// An incomplete type is enough for pointers, references and function declarations, as in
// printouts.h, which names TournamentData and DebugForm without their headers. Code that calls a
// member, holds a value or needs the size must include the full definition.
class Balloon;
class Canvas;
class Font;
class FormBase;
class FormManagerBase;
class Graphics;
class IApplication;
class Image;
class InputStream;
class JarInflater;
class KeptArea;
class Offscreen;
class OutputStream;
class Property;
class ResourceManager;
class Seb;
class SoundBase;
class SurfaceBase;
class TextFormat;
class TextLayout;
class TouchComponent;
// Declare with the same keyword as the definition: the language accepts either, but compilers may
// warn, and some ABIs put the keyword into function names, which then fail to link.
struct TouchEvent;
class TouchOption;
class TouchValueAccessor;
class Vector3D;

}  // namespace framework

namespace game {

using namespace framework;

// A class declared here under a framework name would hide the framework's one inside `game`
// instead of clashing, because the using directive makes those names visible as if from the global
// namespace.
class AppData;
class AreaData;
class AssociationCommentData;
class Ball;
class BaseData;
class BootForm;
class CharaAnimeData;
class CharaAnimeSebData;
class CharaFaceSebData;
class ClubActivityData;
class DebugForm;
class DelayEvent;
class DigestMsg;
class DigestMsgManager;
class DormitoryMealData;
class EventData;
class ExtendData;
class FaceImgData;
class FormManager;
class GameBanner;
class GameCamera;
class GameManager;
class GamePad;
class GameUtil;
class GameView;
class GenerationData;
class Group;
class ItemData;
class Iterator;
class LineUpEditor;
class Main;
class ManagerData;
class Map;
class MapMain;
class MapObject;
class MapchipMain;
class MapchipMainData;
class MapchipMatch;
class MapchipRodovoviMatchData;
class MyFormBase;
class NameData;
class NameValueBonusData;
class OnlineLayer;
class Player;
class PlayerCommentData;
class PlayerData;
class PlayerPersonalityData;
class RankForm;
class RodovoviForm;
class RodovoviMatchForm;
class RouteSearch;
class SchoolManager;
class SchoolPointLvUpData;
class SkillData;
class SpecialConnerData;
class SponsorData;
class StadiumData;
class StreamingData;
class SubForm;
class SubScreen;
class SurfaceManager;
class TArea;
class TAreaGroup;
class TAreaObject;
class Team;
class TeamData;
class Tenant;
class TenantData;
class ThrowBallData;
class TitleForm;
class TouchEffect;
class TouchEffectManager;
class TournamentData;
struct TournamentEntry;
class TrainingCombiData;
class TrainingData;
class TrophyData;
class TutorialData;
class UserData;
class YearScheduleData;

}  // namespace game
