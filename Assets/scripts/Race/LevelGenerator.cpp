/*
 * Builds a level in one pass along a running Z: roots, composition, floors, obstacles, finish
 * lines, middle walls and, from level 2, the bonus stretch. GenerateObstacle advances that Z and
 * both tracks' X by reference and adds keys to both racers' path curves, so each later piece
 * starts where the last one ended. The master holds the shared state: templates are read from it,
 * and track handles, composition arrays, obstacles and finish values are written back.
 * PlaceMiddleWalls needs the finished curves and obstacle list, and PlaceBonusStretch needs the
 * finish Z, which fixes the order of the steps. The LevelLayout returned is a record of what was
 * placed.
 */
#include "Assets/scripts/Race/LevelGenerator.h"

#include "Assets/scripts/Obstacles/Obstacle.h"
#include "Assets/scripts/Race/LevelComposer.h"
#include "Assets/scripts/Race/LevelTables.h"
#include "Assets/scripts/Race/Master.h"
#include "Assets/scripts/Race/RaceManager.h"
#include "Assets/scripts/Racers/Opponent.h"
#include "Assets/scripts/Racers/Player.h"
#include "Assets/scripts/Tuning/RemoteConfigLoader.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Core/Check.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/Seeds.h"
#include "Platform/Core/Templates.h"
#include "Platform/Core/World.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Render/TextMesh.h"

#include <cstdio>

namespace
{
using Platform::GameObject;
using Platform::Transform;
using Platform::Vector3;

// The player's start floor, 15 long and centred on 7.5, ends exactly here, so moving this value
// means resizing both start floors.
constexpr float FirstObstacleZ = 15.f;
constexpr float PlayerStartX = 0.f;
constexpr float OpponentStartX = -2.4f;
constexpr float FloorY = 0.15f;
// Floor pieces under an obstacle overlap their neighbours a little so no seam shows.
constexpr float FloorOverlap = 0.1f;
// The path runs on far past the finish so the racers never reach its end.
constexpr float PathRunOut = 500.f;
// When the player's obstacle comes first in each pair, the finish is pulled back by this much from
// the end of the last obstacle.
constexpr float PlayerFinishBack = 4.f;
constexpr float OpponentFinishAhead = 4.f;
constexpr float CurveFinishShift = 0.65f;
constexpr float FirstPlayerFirstChance = 0.25f;

const Platform::Quaternion NoRotation(1.f, 0.f, 0.f, 0.f);

std::vector<Platform::Collider*> CollidersOf(const GameObject& object)
{
    return object.GetComponentsInChildren<Platform::Collider>(true);
}

// A scene whose level templates are not authored has empty arrays: nothing is placed, silently.
const std::string* TemplateAt(const std::vector<std::string>& templates, int32_t index, const char* what)
{
    // An empty list is accepted quietly, while an index outside a filled list is reported through
    // the check; both give null, and the callers then skip the piece.
    if (templates.empty())
        return nullptr;
    PLATFORM_CHECK_DATA(index >= 0 && size_t(index) < templates.size(),
                        std::string("no ") + what + " template of index " + std::to_string(index), nullptr);
    return &templates[size_t(index)];
}

} // namespace

// The first collider starts the box whatever its kind; from the second on, triggers are left out.
// With no colliders the result is a default box, so callers test for an empty list first.
Platform::Bounds LevelGenerator::GetBounds(const std::vector<Platform::Collider*>& colliders)
{
    if (colliders.empty())
        return {};
    Platform::Bounds box = colliders.front()->Bounds();
    for (size_t i = 1; i < colliders.size(); ++i)
        if (!colliders[i]->IsTrigger())
            box.Encapsulate(colliders[i]->Bounds());
    return box;
}

// Measures the floor of an obstacle template: the union of the box colliders on objects whose name
// contains "Track". This box alone decides how much Z the obstacle takes up, so renaming such an
// object or resizing its collider moves what is placed after it.
Platform::Bounds LevelGenerator::FloorBox(const GameObject& object)
{
    std::vector<Platform::Collider*> floors;
    for (Platform::BoxCollider* box : object.GetComponentsInChildren<Platform::BoxCollider>())
        if (box->GetGameObject().Name().find("Track") != std::string::npos)
            floors.push_back(box);
    if (floors.empty())
        return {};
    Platform::Bounds box = floors.front()->Bounds();
    for (size_t i = 1; i < floors.size(); ++i)
        box.Encapsulate(floors[i]->Bounds());
    return box;
}

// The line break puts the "x" above the number, which keeps one decimal: 2.5 gives "x" over "2.5".
std::string LevelGenerator::MultiplierText(float multiplier)
{
    char text[32];
    std::snprintf(text, sizeof(text), "x\n%.1f", double(multiplier));
    return text;
}

// The length goes in as the Z scale, so it equals world units for a template one unit deep under
// unscaled parents. Width and height stay as the template has them. Null means no template is set
// or the copy failed.
GameObject* LevelGenerator::Floor(float length, const Vector3& center, Transform* parent)
{
    if (m_master.trackPrefab.empty())
        return nullptr;
    GameObject* piece = Platform::Templates::Instantiate(m_master.trackPrefab, center, NoRotation, parent);
    if (!piece)
        return nullptr;
    Vector3 scale = piece->GetTransform().LocalScale();
    scale.z = length;
    piece->GetTransform().SetLocalScale(scale);
    return piece;
}

void LevelGenerator::FinalFloor(const Vector3& scale, const Vector3& center,
                                const std::shared_ptr<Platform::Material>& material)
{
    GameObject* piece = Floor(scale.z, center, m_master.m_playerTrack.Get());
    if (!piece)
        return;
    // Floor has set Z alone; this replaces the whole scale, so the bonus stretch gets its own
    // width and thickness.
    piece->GetTransform().SetLocalScale(scale);
    if (!material)
        return;
    for (Platform::Renderer* renderer : piece->GetComponentsInChildren<Platform::Renderer>(true))
        renderer->SetSharedMaterial(material);
}

void LevelGenerator::PlaceText(const std::string& text, const Vector3& position, size_t colorIndex)
{
    if (m_master.multiplicateurTextPrefab.empty())
        return;
    GameObject* copy =
        Platform::Templates::Instantiate(m_master.multiplicateurTextPrefab, m_master.m_playerTrack.Get());
    if (!copy)
        return;
    copy->GetTransform().SetPosition(position);
    Platform::TextMesh* mesh = copy->GetComponentInChildren<Platform::TextMesh>(true);
    if (!mesh)
        return;
    mesh->SetText(text);
    // An index past the end of the colour list leaves the template's own colour.
    if (colorIndex < m_master.multiplicateurTextColors.size())
        mesh->SetColor(m_master.multiplicateurTextColors[colorIndex]);
}

// Both racers get a key at the same Z, so their paths bend over the same stretch and the tracks
// stay side by side.
void LevelGenerator::AddKeys(float z, float playerX, float opponentX)
{
    if (Player* player = m_master.m_player.Get())
        player->AddXPosKeyframe(z, playerX);
    if (Opponent* opponent = m_master.m_opponent.Get())
        opponent->AddXPosKeyframe(z, opponentX);
}

// Places one obstacle so that its floor begins at lastObstaclePositionZ, then moves that value to
// the floor's far end. Both X values are passed by reference because a curved obstacle shifts the
// two tracks together. If the copy cannot be made, nothing changes and the next obstacle takes the
// same place.
void LevelGenerator::GenerateObstacle(float& lastObstaclePositionZ, const std::string& obstaclePrefab,
                                      bool isPlayerTracks, int32_t _ObstacleIndex, float& playerTrackX,
                                      float& opponentTrackX, LevelLayout::PlacedObstacle* placed)
{
    Transform* track = (isPlayerTracks ? m_master.m_playerTrack : m_master.m_opponentTrack).Get();
    GameObject* copy = Platform::Templates::Instantiate(obstaclePrefab, Vector3(0.f), NoRotation, track);
    if (!copy)
        return;
    // The copy was made at the origin, so the box still gives the floor's offset from the copy's
    // own pivot; measuring after the move would break the sum below.
    const Platform::Bounds box = FloorBox(*copy);
    const float trackX = isPlayerTracks ? playerTrackX : opponentTrackX;
    // Lines the floor's near edge up with the running Z. A floor from -2 to 10 has centre 4 and
    // extent 6; with the running Z at 15 the copy goes to 15 + 6 - 4 = 17, so the floor covers 15
    // to 27 and the running Z becomes 27.
    const float copyZ = lastObstaclePositionZ + box.extents.z - box.center.z;
    copy->GetTransform().SetPosition(Vector3(trackX, 0.f, copyZ));
    if (placed)
    {
        placed->name = obstaclePrefab;
        placed->zMin = lastObstaclePositionZ;
        placed->zMax = lastObstaclePositionZ + box.Size().z;
    }
    lastObstaclePositionZ += box.Size().z;

    ::Obstacle* obstacle = copy->GetComponent<::Obstacle>();
    if (!obstacle)
        return;
    if (placed)
        placed->kind = EObstacleName(obstacle->ObstacleIndex());
    // Index, track and centre are set before Init runs; keep that order. The index is the
    // obstacle's position within its own track, not its template number.
    obstacle->SetIndex(_ObstacleIndex);
    obstacle->playerTrack = isPlayerTracks;
    // PlaceMiddleWalls later goes through this list to find obstacles that allow no wall.
    m_master.allObstacles.push_back(Platform::Handle<::Obstacle>(obstacle));
    obstacle->CentreOnPlayerTrack(playerTrackX);
    obstacle->Init();

    // A curved obstacle gets a second copy on the other track instead of straight floor pieces.
    // The twin is placed with the X from before the shift, since the shift applies to what follows
    // the curve. It is not added to allObstacles, and Init is not called on it here.
    if (obstacle->isCurve)
    {
        const float otherX = isPlayerTracks ? opponentTrackX : playerTrackX;
        // The running Z has already moved on, so this counts back from the far end and arrives at
        // the same Z as the first copy: 27 - 6 - 4 = 17.
        const float twinZ = lastObstaclePositionZ - box.extents.z - box.center.z;
        Platform::Templates::Instantiate(obstaclePrefab, Vector3(otherX, 0.f, twinZ), NoRotation, track);
        const float shift = obstacle->xOffsetCurve.LastValue();
        playerTrackX += shift;
        opponentTrackX += shift;
    }
    else
    {
        // Both tracks get floor over this stretch, whichever one holds the obstacle. For a floor
        // from 15 to 27 the length is 12.1 around 21, reaching 0.05 past each end.
        const float length = box.Size().z + FloorOverlap;
        const float centerZ = copyZ + box.center.z;
        Floor(length, Vector3(playerTrackX, FloorY, centerZ), m_master.m_playerTrack.Get());
        Floor(length, Vector3(opponentTrackX, FloorY, centerZ), m_master.m_opponentTrack.Get());
    }
    // The key lies at the far end with the X after the shift, so a path changes X across the
    // obstacle itself and is settled when the next one begins.
    AddKeys(lastObstaclePositionZ, playerTrackX, opponentTrackX);
}

LevelLayout LevelGenerator::GenerateLevel(int32_t level)
{
    const ABTestingConfig& ab = RemoteConfigLoader::ABTestingConfig;
    Master& m = m_master;
    LevelLayout layout;
    layout.level = level;
    layout.threshold = LevelTables::Threshold(ab);

    // The level's root and its two track roots.
    GameObject& root = GameObject::Create("Level");
    GameObject& playerTrack = GameObject::Create("PlayerTrack", &root.GetTransform());
    GameObject& opponentTrack = GameObject::Create("OpponentTrack", &root.GetTransform());
    // Floor pieces and obstacles are parented through these handles, so they must be set before
    // anything is placed.
    m.obstaclesParentTrans = Platform::Handle<Transform>(&root.GetTransform());
    m.m_playerTrack = Platform::Handle<Transform>(&playerTrack.GetTransform());
    m.m_opponentTrack = Platform::Handle<Transform>(&opponentTrack.GetTransform());

    // Seed and composition.
    LevelComposition previous;
    // The master still holds the arrays of the level played before; Compose falls back on them
    // when a level has no row.
    previous.obstacleTypePlayer = m.obstacleTypePlayer;
    previous.obstacleTypeOpponent = m.obstacleTypeOpponent;
    previous.middleWallType = m.middleWallType;
    previous.middleWallPosition = m.middleWallPosition;
    const LevelComposer::SceneData scene{int32_t(m.obstaclesPlayerPrefab.size()),
                                         int32_t(m.obstaclesOpponentPrefab.size()),
                                         int32_t(m.middleWallPrefab.size()), m.seedMult, m.seedAdd};
    layout.composition = LevelComposer::Compose(level, ab, scene, previous);
    const LevelComposition& c = layout.composition;
    // Written back for two readers: PlaceMiddleWalls takes the wall arrays from the master, and
    // the next level finds them here as its previous composition.
    m.obstacleTypePlayer = c.obstacleTypePlayer;
    m.obstacleTypeOpponent = c.obstacleTypeOpponent;
    m.middleWallType = c.middleWallType;
    m.middleWallPosition = c.middleWallPosition;

    // Start floors.
    Floor(15.f, Vector3(PlayerStartX, FloorY, 7.5f), &playerTrack.GetTransform());
    if (level >= 2)
        Floor(11.f, Vector3(OpponentStartX, FloorY, 9.5f), &opponentTrack.GetTransform());

    // Obstacles, alternating between the tracks along one running Z.
    float z = FirstObstacleZ;
    float playerX = PlayerStartX;
    float opponentX = OpponentStartX;
    // Each path starts with two keys of equal X, which keeps it straight up to the first obstacle.
    // The first key lies one unit behind the racer's starting Z, -2 for a start at -1 and 2 for a
    // start at 3, so the start is inside the curve.
    if (Player* player = m.m_player.Get())
    {
        player->InitAnimationCurve();
        player->AddXPosKeyframe(-2.f, PlayerStartX);
        player->AddXPosKeyframe(FirstObstacleZ, PlayerStartX);
    }
    if (Opponent* opponent = m.m_opponent.Get())
    {
        opponent->InitAnimationCurve();
        opponent->AddXPosKeyframe(2.f, OpponentStartX);
        opponent->AddXPosKeyframe(FirstObstacleZ, OpponentStartX);
    }
    // Drawn on hand-made levels too, although their preference decides alone there: with the
    // preference set, 0.2 and 0.6 both put the player first, while on a drawn level 0.6 puts the
    // bot first.
    const float v = Platform::Random::Value();
    const bool preference = c.playerFirstPreference;
    // Hand-made levels follow their row; drawn ones put the player first one time in four.
    layout.playerFirst = (v <= FirstPlayerFirstChance && preference) ||
                         (v > FirstPlayerFirstChance && preference && c.handMade);
    // The longer list sets the number of rounds and the shorter one simply runs out. With the
    // player first, three player obstacles and two of the bot's give player, bot, player, bot,
    // player.
    const size_t n = std::max(c.obstacleTypePlayer.size(), c.obstacleTypeOpponent.size());
    for (size_t j = 0; j < n; ++j)
        for (const bool playerTurn : {layout.playerFirst, !layout.playerFirst})
        {
            const std::vector<int32_t>& indices = playerTurn ? c.obstacleTypePlayer : c.obstacleTypeOpponent;
            if (j >= indices.size())
                continue;
            const std::vector<std::string>& templates =
                playerTurn ? m.obstaclesPlayerPrefab : m.obstaclesOpponentPrefab;
            const std::string* prefab = TemplateAt(templates, indices[j], "obstacle");
            // A skipped obstacle takes no Z and does not appear in the layout.
            if (!prefab)
                continue;
            LevelLayout::PlacedObstacle placed;
            placed.index = indices[j];
            GenerateObstacle(z, *prefab, playerTurn, int32_t(j), playerX, opponentX, &placed);
            (playerTurn ? layout.player : layout.opponent).push_back(placed);
        }

    // The paths run on past the finish.
    AddKeys(z + PathRunOut, playerX, opponentX);

    // Finish line Z.
    float finishZ = z - PlayerFinishBack;
    // Either way the bot's line, 4 past the player's, falls on the end of the floor. With the last
    // obstacle ending at 100 and the player first, the lines lie at 96 and 100; otherwise they lie
    // at 100 and 104, and an extra floor piece from 100 to 104 is laid on the tracks.
    if (!layout.playerFirst)
    {
        finishZ = z;
        if (level >= 2)
            Floor(4.f, Vector3(opponentX, FloorY, finishZ + 2.f), m.m_opponentTrack.Get());
        Floor(4.f, Vector3(playerX, FloorY, finishZ + 2.f), m.m_playerTrack.Get());
    }
    // PlaceBonusStretch reads this value back from the master, so it must be set before that call.
    m.playerFinishLineZ = finishZ;
    layout.finishZ = finishZ;
    if (RaceManager* race = RaceManager::Instance())
        race->setFinishLine(finishZ);

    // The opponent's starting floor shows from level 2; level 1 gets floor past its finish.
    if (GameObject* starter = m.opponentTrackStarter.Get())
        starter->SetActive(level >= 2);
    if (level < 2)
        Floor(10.f, Vector3(PlayerStartX, FloorY, finishZ + 5.f), &root.GetTransform());

    // Finish lines; the bot's lies 4 further, as it starts 4 ahead.
    GameObject* playerLine = nullptr;
    if (!m.finishLinePrefab.empty())
    {
        playerLine = Platform::Templates::Instantiate(m.finishLinePrefab, Vector3(playerX, 0.f, finishZ),
                                                      NoRotation, m.m_playerTrack.Get());
        if (level >= 2)
            Platform::Templates::Instantiate(m.finishLinePrefab,
                                             Vector3(opponentX, 0.f, finishZ + OpponentFinishAhead),
                                             NoRotation, m.m_opponentTrack.Get());
    }

    // With curves, a last curved obstacle of the bot's shifts the player's line towards it.
    const std::vector<int32_t>& bot = c.obstacleTypeOpponent;
    // Tells whether the last obstacle along Z is the bot's. With three each, the bot comes last if
    // the player goes first; if the bot goes first, it needs strictly more obstacles than the
    // player.
    const bool botLast = layout.playerFirst ? bot.size() >= c.obstacleTypePlayer.size()
                                            : bot.size() > c.obstacleTypePlayer.size();
    if (ab.curves && level >= 2 && botLast && bot.size() >= 2 && playerLine)
    {
        Vector3 position = playerLine->GetTransform().Position();
        // Bot templates 8 and 9 move the line in opposite directions; after any other index it
        // keeps its place.
        if (bot.back() == 8)
            position.x -= CurveFinishShift;
        else if (bot.back() == 9)
            position.x += CurveFinishShift;
        playerLine->GetTransform().SetPosition(position);
    }

    // Middle walls.
    PlaceMiddleWalls(layout);

    // Racers at their starts; the bot's track from level 2.
    if (Player* player = m.m_player.Get())
        player->GetTransform().SetPosition(Vector3(PlayerStartX, 0.f, -1.f));
    if (Opponent* opponent = m.m_opponent.Get())
        opponent->GetTransform().SetPosition(Vector3(OpponentStartX, 0.f, 3.f));
    // Level 1 ends without a bonus stretch, and its bot track is switched off as a whole with
    // whatever was placed under it.
    opponentTrack.SetActive(level >= 2);
    layout.opponentTrackActive = level >= 2;
    if (level < 2)
        return layout;

    PlaceBonusStretch(layout, playerX, opponentX);
    return layout;
}

// Puts each wall on the player's path and removes it again if it overlaps, along Z, an obstacle
// that allows no walls. The layout gets an entry for each wall considered, with kept false when
// the template is missing, the copy failed or the wall was removed.
void LevelGenerator::PlaceMiddleWalls(LevelLayout& layout)
{
    Master& m = m_master;
    const Player* player = m.m_player.Get();
    for (size_t j = 0; j < m.middleWallType.size() && j < m.middleWallPosition.size(); ++j)
    {
        const float wallZ = m.middleWallPosition[j];
        LevelLayout::PlacedMiddleWall report{m.middleWallType[j], wallZ, false};
        const std::string* prefab = TemplateAt(m.middleWallPrefab, m.middleWallType[j], "middle wall");
        if (!prefab)
        {
            layout.middleWalls.push_back(report);
            continue;
        }
        // The curve gives the path's X at the wall's Z, so a wall after a curve stands on the
        // shifted track; without a player the starting X is used.
        const float pathX = player ? player->xPosCurve.Evaluate(wallZ) : PlayerStartX;
        GameObject* wall = Platform::Templates::Instantiate(*prefab, Vector3(pathX, 0.f, wallZ), NoRotation,
                                                            m.m_playerTrack.Get());
        report.kept = wall != nullptr;
        const std::vector<Platform::Collider*> wallColliders =
            wall ? CollidersOf(*wall) : std::vector<Platform::Collider*>{};
        // A wall without colliders has no box to compare and is kept.
        if (!wallColliders.empty())
        {
            const Platform::Bounds wallBox = GetBounds(wallColliders);
            for (const Platform::Handle<::Obstacle>& handle : m.allObstacles)
            {
                const ::Obstacle* obstacle = handle.Get();
                if (!obstacle || obstacle->AutorizeWalls != ::AutorizeWalls::No)
                    continue;
                const std::vector<Platform::Collider*> colliders = CollidersOf(obstacle->GetGameObject());
                if (colliders.empty())
                    continue;
                const Platform::Bounds box = GetBounds(colliders);
                // Z alone is compared, so obstacles of either track count. Touching ends do not
                // overlap: a wall from 50 to 51 stays beside an obstacle from 51 to 63.
                if (wallBox.Min().z < box.Max().z && wallBox.Max().z > box.Min().z)
                {
                    wall->GetWorld().Destroy(wall);
                    report.kept = false;
                    // The wall is destroyed, so the search has to stop here.
                    break;
                }
            }
        }
        layout.middleWalls.push_back(report);
    }
}

// Lays the stretch behind the finish, from level 2: platform, approach floor, multiplier walls,
// end platform and chest. The two X values are those after the last obstacle, so curves carry over
// into the stretch.
void LevelGenerator::PlaceBonusStretch(LevelLayout& layout, float playerX, float opponentX)
{
    Master& m = m_master;
    const ABTestingConfig& ab = RemoteConfigLoader::ABTestingConfig;
    Transform* track = m.m_playerTrack.Get();
    const float finishZ = m.playerFinishLineZ;
    LevelLayout::Bonus bonus;

    // Finish platform, between both tracks.
    float platformLength = 0.f;
    if (!m.finishLinePlatform.empty())
        if (GameObject* platform = Platform::Templates::Instantiate(m.finishLinePlatform, track))
        {
            // Stays 0 without a platform or a collider on it, and the approach floor then begins 4
            // past the finish.
            if (const Platform::Collider* collider =
                    platform->GetComponentInChildren<Platform::Collider>(true))
                platformLength = collider->Bounds().Size().z;
            platform->GetTransform().SetPosition(
                Vector3((playerX + opponentX) * 0.5f, FloorY, finishZ + platformLength * 0.5f + 4.f));
        }

    // Floor up to the first multiplier wall.
    const float firstLength = m.distanceFinishLineFirstWall;
    // The centre of the approach floor. With the finish at 96, a platform 10 long and a first
    // length of 30 it is 96 + 10 + 15 + 4 = 125; the platform takes 100 to 110 and this floor 110
    // to 140, where the first wall stands.
    const float c = finishZ + platformLength + firstLength * 0.5f + 4.f;
    FinalFloor(Vector3(m.largeurTrack, 0.7f, firstLength), Vector3(playerX, FloorY, c),
               m.trackFinalMats.empty() ? nullptr : m.trackFinalMats[0]);

    // The bonus stretch is not fixed per level, yet the run's seed replays it: each one draws the
    // run's next bonus seed instead of reading the clock.
    Platform::Random::InitState(int32_t(Platform::Seeds::Next("bonus")));

    // The multiplier walls, each with its floor and its multiplier text.
    const float w0 = c + firstLength * 0.5f;
    const float step = m.distanceBetweenWalls;
    // Without wall templates the loop is skipped, yet the end platform and chest below still use
    // wallCounter and keep their Z.
    const int32_t walls = m.wallsPrefab.empty() ? 0 : m.wallCounter;
    for (int32_t i = 0; i < walls; ++i)
    {
        // Templates repeat when there are more walls than templates: with five of them, wall 6
        // uses template 1 again. The text colour and floor material follow the same index.
        const size_t k = size_t(i) % m.wallsPrefab.size();
        LevelLayout::BonusWall report;
        report.z = w0 + step * float(i);
        if (GameObject* wall = Platform::Templates::Instantiate(
                m.wallsPrefab[k], Vector3(playerX, 0.f, report.z), NoRotation, track))
        {
            Transform* target = wall->GetTransform().Find("Cible (1)");
            if (ab.finalRandomTargets && target)
            {
                float x = 0.f;
                float y = 0.f;
                // Picks one of three areas of the wall: 1 is the negative X side, 0 the upper
                // middle, 2 the positive X side. X is drawn before Y; swapping them changes the
                // targets a given seed produces.
                switch (Platform::Random::Range(0, 3))
                {
                case 1:
                    x = Platform::Random::Range(-3.8f, -1.1f);
                    y = Platform::Random::Range(0.5f, 4.f);
                    break;
                case 0:
                    x = Platform::Random::Range(-2.5f, 2.5f);
                    y = Platform::Random::Range(4.f, 5.f);
                    break;
                default:
                    x = Platform::Random::Range(1.1f, 3.8f);
                    y = Platform::Random::Range(0.5f, 4.f);
                    break;
                }
                target->SetLocalPosition(Vector3(x, y, -0.2f));
            }
            if (target)
            {
                // Read back from the transform, so the report is right for targets left at their
                // template position as well.
                report.targetX = target->LocalPosition().x;
                report.targetY = target->LocalPosition().y;
            }
        }
        // This floor runs from its wall to the next one: with walls 20 apart from 140, wall 1
        // stands at 160 and its floor is centred on 170. Material 0 belongs to the approach floor,
        // hence k + 1; past the end of the list the template's material stays.
        FinalFloor(Vector3(m.largeurTrack, 0.7f, step),
                   Vector3(playerX, FloorY, w0 + (float(i) + 0.5f) * step),
                   k + 1 < m.trackFinalMats.size() ? m.trackFinalMats[k + 1] : nullptr);
        // Half a step more per wall: wall 0 shows 1.0 and wall 3 shows 2.5. The text lies 10
        // before its wall.
        report.text = MultiplierText(1.f + 0.5f * float(i));
        PlaceText(report.text, Vector3(playerX, 0.51f, report.z - 10.f), k);
        bonus.walls.push_back(report);
    }

    // Final platform, chest and the last multiplier.
    const int32_t count = m.wallCounter;
    // One step beyond the last wall: five walls 20 apart from 140 give 240, so the chest stands at
    // 243.5 and the final text reads 3.5.
    const float end = w0 + step * float(count);
    if (!m.finalPlatformPrefab.empty())
        Platform::Templates::Instantiate(m.finalPlatformPrefab, Vector3(playerX, 0.151f, end), NoRotation,
                                         track);
    bonus.chestZ = end + 3.5f;
    if (!m.chestPrefab.empty())
        if (GameObject* chest = Platform::Templates::Instantiate(
                m.chestPrefab, Vector3(playerX, 0.5f, bonus.chestZ), NoRotation, track))
            m.chest =
                Platform::Handle<Platform::Animator>(chest->GetComponentInChildren<Platform::Animator>(true));
    bonus.finalText = MultiplierText(1.f + 0.5f * float(count));
    PlaceText(bonus.finalText, Vector3(playerX, 0.51f, end - 2.7f), 5);

    // Where the player's finish-mode run slows down.
    m.playerFinalLength = firstLength + step * float(count - 2) - 5.f;
    m.lastWallZ = w0 + m.playerFinalLength;
    // The shared variables are optional; the master's own fields are set either way.
    if (m.m_finalLength)
        m.m_finalLength->Value = m.playerFinalLength;
    if (m.m_lastWallZ)
        m.m_lastWallZ->Value = m.lastWallZ;
    layout.bonus = bonus;
}
