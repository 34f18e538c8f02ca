#include "engine/navigation/NavMeshAgent.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <numbers>
#include <numeric>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

REGISTER_CLASS(NavMeshAgent);

namespace {

/// A smaller difference between agent and entity is rounding.
constexpr float kDisplacement = 0.002f;
/// Walkers begin to give way at this many times their joint radius.
constexpr float kPersonalSpace = 2;
/// They stop giving way over this last stretch, so that a crowd can share a goal.
constexpr float kHomeStretch = 1.5f;

/// The enabled agents. Held rather than observed, since each leaves as it is disabled, which it always is before it
/// goes, and a held reference is read without the cell of its own that an observing one reads first.
List<Ref<NavMeshAgent>>& Agents() {
    static List<Ref<NavMeshAgent>> agents;
    return agents;
}

/// An agent of `Agents()` and its entity, in the same order: the crowd's pass reads the agents through these, in one
/// list of raw pointers, and so finds a standing agent's place without reading the line of the agent that holds its
/// entity, nor a second list.
struct Slot {
    NavMeshAgent* agent = nullptr;
    Entity* body = nullptr;
};

std::vector<Slot>& Slots() {
    static std::vector<Slot> slots;
    return slots;
}

/// The agents in the order of their x at the last frame, by their places in `Agents()`; empty once that list changes.
std::vector<uint32_t>& LastOrder() {
    static std::vector<uint32_t> order;
    return order;
}

/// Sorts a list that comes nearly sorted at a cost of about a comparison for each item. Through a pointer and a count
/// held here, which each store of an item would otherwise make the compiler read again from the list.
template <class T, class Before>
void SortNearlySorted(std::vector<T>& list, Before before) {
    T* const items = list.data();
    const size_t count = list.size();
    for (size_t next = 1; next < count; ++next) {
        if (!before(items[next], items[next - 1])) continue;
        const T moving = items[next];
        size_t place = next;
        for (; place > 0 && before(moving, items[place - 1]); --place) items[place] = items[place - 1];
        items[place] = moving;
    }
}

/// An agent as the crowd sees it, read once for all the passes over the crowd: what another needs to give way to it,
/// in few bytes, since the pass writes one for every agent at every frame.
struct Neighbour {
    Vec3 position;
    float radius = 0;
    /// Its place in `Agents()`, which breaks ties of x.
    uint32_t rank = 0;
};

/// One that moves and gives way, by its place in the sorted crowd.
struct Walker {
    uint32_t index = 0;
    Vec3 velocity;
    /// Sideways, as a share of the step.
    Vec3 swerve;
};

/// Whether the walker must give way to the other: it is near, and ahead. Reads nothing that giving way changes.
bool MustGiveWay(const Neighbour& self, Vec3 velocity, const Neighbour& other) {
    const Vec3 offset = other.position - self.position;
    const float space = (self.radius + other.radius) * kPersonalSpace;
    return !(SqrLength(offset) >= space * space) && velocity != Vec3() && !(Dot(offset, velocity) < 0);
}

/// `right` is the walker's right, across its velocity.
void GiveWay(const Neighbour& self, Walker& walker, const Neighbour& other, Vec3 right) {
    const Vec3 offset = other.position - self.position;
    const float space = (self.radius + other.radius) * kPersonalSpace;
    // Two that meet head on both keep right.
    walker.swerve += right * (Dot(offset, right) > 0.01f ? -2.0f : 2.0f) * (1 - Length(offset) / space);
}

/// By x, and by place in `Agents()` where x is the same. The crowd comes in last frame's order, which agents seldom
/// leave, so this costs about a comparison each, where sorting afresh grew faster than the crowd.
void SortAlongX(std::vector<Neighbour>& crowd) {
    SortNearlySorted(crowd, [](const Neighbour& a, const Neighbour& b) {
        return a.position.x < b.position.x || (a.position.x == b.position.x && a.rank < b.rank);
    });
}

/// The crowd's places along x and z, packed in its order, and the walkers among it.
struct Packed {
    std::vector<float> alongX;
    std::vector<float> alongZ;
    /// Room for the walkers, and for the places near one.
    std::vector<Walker> walkers;
    std::vector<uint32_t> near;
    /// Room for the places of those under way, of whom the walkers are some.
    std::vector<uint32_t> underWay;
};

/// Lists in `near` those of the places in [from, to) that lie nearer than `reach` to `here` along z, in order, and
/// returns how many. Four at a time where the processor can, by the same subtraction and comparison.
size_t NearAlongZ(const float* alongZ, size_t from, size_t to, float here, float reach, uint32_t* near) {
    size_t count = 0;
    size_t other = from;
#if defined(__SSE2__)
    const __m128 hereFour = _mm_set1_ps(here);
    const __m128 reachFour = _mm_set1_ps(reach);
    const __m128 magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
    for (; other + 4 <= to; other += 4) {
        const __m128 apart = _mm_and_ps(_mm_sub_ps(_mm_loadu_ps(alongZ + other), hereFour), magnitude);
        for (auto within = static_cast<unsigned>(_mm_movemask_ps(_mm_cmplt_ps(apart, reachFour))); within != 0;
             within &= within - 1) {
            near[count++] = static_cast<uint32_t>(other + static_cast<size_t>(std::countr_zero(within)));
        }
    }
#endif
    for (; other < to; ++other) {
        near[count] = static_cast<uint32_t>(other);
        count += std::abs(alongZ[other] - here) < reach ? 1 : 0;
    }
    return count;
}

/// Each walker weighs the others that it must give way to in the order of their x, as it meets them sweeping along x.
/// None lies further along x or z than the pair's personal space, which is no wider than the walker's with the widest
/// of the crowd, to the bit, since rounding keeps sums and products in order; so a walker looks only at the stretch of
/// the sorted crowd within that reach along x, and at those of it within that reach along z. The crowd must be sorted
/// along x, and `packed` made from it.
void AvoidOneAnother(const std::vector<Neighbour>& crowd, Packed& packed, std::span<Walker> walkers, float widest) {
    if (widest <= 0) return;

    // Those that lie too far behind along x for the widest pair lie so for every later walker too, since the walkers
    // come in the order of x: the stretch of each begins at or after this. Those ahead within that reach of a walker
    // are so for every later one too, so the stretch ends before a mark that only moves on; those between a walker's
    // own reach and the widest lie beyond the personal space of every pair along x alone, which turns them away.
    const float widestReach = (widest + widest) * kPersonalSpace;
    const float* const alongX = packed.alongX.data();
    const float* const alongZ = packed.alongZ.data();
    uint32_t* const near = packed.near.data();
    size_t behind = 0;
    size_t ahead = 0;
    const size_t count = crowd.size();
    for (Walker& walker : walkers) {
        const size_t index = walker.index;
        const Neighbour& self = crowd[index];
        const float hereX = alongX[index];
        const float reach = (self.radius + widest) * kPersonalSpace;
        while (behind < index && !(alongX[behind] - hereX > -widestReach)) ++behind;
        size_t other = behind;
        while (other < index && !(alongX[other] - hereX > -reach)) ++other;
        ahead = Max(ahead, index + 1);
        while (ahead < count && alongX[ahead] - hereX < widestReach) ++ahead;
        bool givesWay = false;
        Vec3 right;
        const size_t nearCount = NearAlongZ(alongZ, other, ahead, alongZ[index], reach, near);
        for (size_t each = 0; each < nearCount; ++each) {
            const size_t them = near[each];
            const Neighbour& neighbour = crowd[them];
            if (them == index || !(neighbour.radius > 0) || !MustGiveWay(self, walker.velocity, neighbour)) continue;
            if (!std::exchange(givesWay, true)) right = Normalized(Cross(kUp, walker.velocity));
            GiveWay(self, walker, neighbour, right);
        }
    }
}

/// The corridor's length, measured on the level, and the length of its first leg.
struct Lengths {
    float whole = 0;
    float first = 0;
};

Lengths LengthsOf(const navigation::Corridor& corridor) {
    Lengths lengths;
    Vec3 point = corridor.Position();
    const std::span<const Vec3> corners = corridor.Corners();
    for (size_t index = 0; index < corners.size(); ++index) {
        const float leg = Length(Horizontal(corners[index] - std::exchange(point, corners[index])));
        if (index == 0) lengths.first = leg;
        lengths.whole += leg;
    }
    return lengths;
}

float LengthOf(const navigation::Corridor& corridor) { return LengthsOf(corridor).whole; }

/// The point `distance` along the corridor, measured on the level; `firstLeg` is the length of its first leg.
Vec3 PointAhead(const navigation::Corridor& corridor, float distance, float firstLeg) {
    Vec3 point = corridor.Position();
    const std::span<const Vec3> corners = corridor.Corners();
    if (corners.empty()) return point;
    if (firstLeg > distance) return Lerp(point, corners[0], distance / firstLeg);
    distance -= firstLeg;
    point = corners[0];
    for (const Vec3& corner : corners.subspan(1)) {
        const float leg = Length(Horizontal(corner - point));
        if (leg > distance) return Lerp(point, corner, distance / leg);
        distance -= leg;
        point = corner;
    }
    return point;
}

}  // namespace

const bool NavMeshAgent::kJoinedFrame = (FrameLoop::On(Phase::Navigation).Add(&MoveAll), true);

bool NavMeshAgent::IsOnNavMesh() {
    Adopt();
    return corridor_ != nullptr;
}

bool NavMeshAgent::SetDestination(Vec3 goal) {
    status_ = NavPathStatus::Invalid;
    destination_ = goal;
    if (IsOnNavMesh()) Plan();
    return status_ != NavPathStatus::Invalid;
}

void NavMeshAgent::ResetPath() { status_ = NavPathStatus::Invalid; }

bool NavMeshAgent::HasPath() {
    return IsOnNavMesh() && status_ != NavPathStatus::Invalid && !corridor_->Corners().empty();
}

float NavMeshAgent::RemainingDistance() {
    return IsOnNavMesh() && status_ != NavPathStatus::Invalid ? LengthOf(*corridor_) : kInfinity;
}

void NavMeshAgent::OnEnable() {
    lost_ = false;
    Agents().Add(this);
    Slots().push_back({this, entity.Get()});
    LastOrder().clear();
    if (!IsOnNavMesh()) return;
    // Put its feet on the floor, but leave it where it is if it stands beside the mesh.
    const Vec3 floor = surface_->ToWorld(corridor_->Position());
    if (Length(Horizontal(floor - entity->Position())) < kDisplacement) entity->SetPosition(floor);
}

void NavMeshAgent::OnDisable() {
    if (const int listed = Agents().IndexOf(this); listed >= 0) {
        Agents().RemoveAt(listed);
        Slots().erase(Slots().begin() + listed);
    }
    LastOrder().clear();
    corridor_.reset();
    ResetPath();
    Halt();
}

void NavMeshAgent::MoveAll() {
    const float seconds = Time::Delta();
    if (seconds <= 0) return;
    const std::vector<Slot>& slots = Slots();
    const Slot* const listed = slots.data();
    const size_t count = slots.size();
    // One without a way to go only halts, whatever the others do, and then gives way to nobody; the crowd is looked at
    // only when some may walk, so a crowd that stands costs a look at each agent.
    bool anyUnderWay = false;
    for (const Slot* slot = listed; slot != listed + count; ++slot) {
        NavMeshAgent& agent = *slot->agent;
        if (agent.isStopped || agent.status_ == NavPathStatus::Invalid) {
            agent.Halt();
        } else {
            anyUnderWay = true;
        }
    }
    if (!anyUnderWay) return;

    std::vector<uint32_t>& order = LastOrder();
    if (order.size() != count) {
        order.resize(count);
        std::iota(order.begin(), order.end(), 0);
    }
    static std::vector<Neighbour> crowd;
    crowd.resize(count);
    // Filled and read through pointers and a count held here, which a store of a float or a number would otherwise
    // make the compiler read again from the lists.
    Neighbour* const into = crowd.data();
    uint32_t* const ranks = order.data();
    float widest = 0;
    for (size_t index = 0; index < count; ++index) {
        const uint32_t rank = ranks[index];
        const float radius = listed[rank].agent->radius;
        into[index] = {listed[rank].body->Position(), radius, rank};
        widest = Max(widest, radius);
    }
    // The crowd's order by x is the same whichever order it came in, so one left stale while the crowd stood is sorted
    // to the same.
    SortAlongX(crowd);
    static Packed packed;
    packed.alongX.resize(count);
    packed.alongZ.resize(count);
    packed.near.resize(count);
    packed.walkers.resize(count);
    packed.underWay.resize(count);
    float* const alongX = packed.alongX.data();
    float* const alongZ = packed.alongZ.data();
    Walker* const walkers = packed.walkers.data();
    uint32_t* const underWay = packed.underWay.data();
    const Neighbour* const sorted = crowd.data();
    size_t walkerCount = 0;
    size_t underWayCount = 0;
    for (size_t index = 0; index < count; ++index) {
        const Neighbour& each = sorted[index];
        ranks[index] = each.rank;
        alongX[index] = each.position.x;
        alongZ[index] = each.position.z;
        const NavMeshAgent& agent = *listed[each.rank].agent;
        // Halted above, and so standing still: nothing in the pass changes whether an agent is under way.
        if (agent.isStopped || agent.status_ == NavPathStatus::Invalid) continue;
        underWay[underWayCount++] = static_cast<uint32_t>(index);
        // One that stands still, or never gives way, need not look for its neighbours.
        if (const Vec3 velocity = agent.velocity_; each.radius > 0 && velocity != Vec3()) {
            walkers[walkerCount++] = {static_cast<uint32_t>(index), velocity};
        }
    }
    AvoidOneAnother(crowd, packed, std::span(walkers, walkerCount), widest);
    // The walkers come in the order of the crowd, as those under way do, and are among them.
    const Walker* walker = walkers;
    const Walker* const lastWalker = walkers + walkerCount;
    for (const uint32_t index : std::span(underWay, underWayCount)) {
        Vec3 swerve;
        if (walker != lastWalker && walker->index == index) swerve = walker++->swerve;
        const Slot& slot = listed[sorted[index].rank];
        slot.agent->Walk(*slot.body, seconds, swerve == Vec3() ? Vec3() : ClampLength(swerve, 1));
    }
}

void NavMeshAgent::Adopt(const Entity& body) {
    const Vec3 position = body.Position();
    if (const NavMeshSurface* surface = corridor_ ? surface_.Get() : nullptr;
        surface && surface->IsRunning() &&
        ((position == placed_ && surface->entity->PoseVersion() == placedOn_) ||
         Distance(surface->ToLocal(position), adopted_) < kDisplacement)) {
        return;
    }
    // One that stands where it was found off the mesh, before anything moved, need not be looked for again.
    if (lost_ && position == placed_ && NavMesh::CurrentLayout() == lostIn_) return ResetPath();
    lost_ = false;

    const bool wasUnderWay = status_ != NavPathStatus::Invalid && corridor_ && LengthOf(*corridor_) > stoppingDistance;
    const auto place = IsRunning() ? NavMesh::Locate(position, NavMesh::kStandingReach) : std::nullopt;
    if (!place) {
        corridor_.reset();
        if (IsRunning()) {
            lost_ = true;
            placed_ = position;
            lostIn_ = NavMesh::CurrentLayout();
        }
        return ResetPath();
    }
    surface_ = place->surface;
    corridor_ = std::make_unique<navigation::Corridor>(surface_->data->polygons, place->spot);
    arrivedWithin_ = std::numeric_limits<float>::quiet_NaN();
    adopted_ = surface_->ToLocal(position);
    placed_ = position;
    placedOn_ = surface_->entity->PoseVersion();
    // One that had arrived stays where it was put, at the end of an empty path.
    if (wasUnderWay) Plan();
}

void NavMeshAgent::Plan() {
    const auto goal = surface_->Nearest(destination_, NavMesh::kGoalReach);
    if (!goal) return ResetPath();
    arrivedWithin_ = std::numeric_limits<float>::quiet_NaN();
    status_ = corridor_->LeadTo(*goal) ? NavPathStatus::Complete : NavPathStatus::Partial;
}

void NavMeshAgent::Walk(Entity& body, float seconds, Vec3 swerve) {
    if (isStopped || status_ == NavPathStatus::Invalid) return Halt();
    // Taken up from where code put it, which may leave it without a way.
    Adopt(body);
    if (!corridor_ || status_ == NavPathStatus::Invalid) return Halt();
    // One that has arrived mostly stays so, at the end of a corridor that nothing moves.
    if (stoppingDistance == arrivedWithin_) return Halt();
    Step(body, seconds, swerve);
}

// The surface's pose is read once: nothing here moves it before the walker is put in its place.
void NavMeshAgent::Step(Entity& body, float seconds, Vec3 swerve) {
    navigation::Corridor& corridor = *corridor_;
    const Lengths lengths = LengthsOf(corridor);
    const float remaining = lengths.whole;
    if (remaining <= stoppingDistance) {
        arrivedWithin_ = stoppingDistance;
        return Halt();
    }

    const float pace = Min(Length(Horizontal(velocity_)) + acceleration * seconds, speed);
    // A hair past the stopping distance, so that it counts as reached.
    const float step = Min(pace * seconds, remaining - stoppingDistance + kDisplacement);
    if (step <= 0) return Halt();

    Entity& ground = *surface_->entity;
    const Vec3 from = corridor.Position();
    Vec3 target = PointAhead(corridor, step, lengths.first);
    if (swerve != Vec3()) {
        const float willingness = Clamp01((remaining - stoppingDistance) / kHomeStretch - 1);
        const Vec3 aside = ground.InverseTransformDirection(swerve) * step * willingness;
        target = from + ClampLength(target + aside - from, Distance(from, target));
    }
    corridor.MoveTo(target);
    arrivedWithin_ = std::numeric_limits<float>::quiet_NaN();

    adopted_ = corridor.Position();
    const Quat groundTurn = ground.Rotation();
    const Vec3 direction = Normalized(Horizontal(groundTurn * (adopted_ - from)));
    velocity_ = direction * pace;
    // Turned before it is moved, while its world pose is fresh, which moving it would make stale.
    const std::optional<Quat> facing = Facing(body, direction, seconds);
    // A root stands exactly where it is put; a child only nearly, and is then looked at afresh.
    placed_ = ground.Position() + groundTurn * adopted_;
    placedOn_ = ground.PoseVersion();
    body.SetPosition(placed_);
    if (facing) body.SetRotation(*facing);
}

std::optional<Quat> NavMeshAgent::Facing(const Entity& body, Vec3 direction, float seconds) {
    if (angularSpeed <= 0 || direction == Vec3()) return std::nullopt;
    if (std::memcmp(&direction, &facingAlong_, sizeof(Vec3)) != 0) {
        facingAlong_ = direction;
        facingRotation_ = LookRotation(direction);
    }
    const Quat current = body.Rotation();
    const float turn = angularSpeed * seconds;
    // A walker mostly faces its heading within a turn of a step already, where turning gives the facing itself: then
    // the arc cosine that measures the angle need not be worked out. Taken only well clear of the limit, so that the
    // rounding of either measure cannot tell otherwise.
    static float turnOf = 0;
    static float surelyWithin = kInfinity;
    if (turn != turnOf) {
        turnOf = turn;
        constexpr double kClearance = 1e-5;
        surelyWithin =
            turn >= 360 ? -1.0f : static_cast<float>(std::cos(double{turn} * std::numbers::pi / 360) + kClearance);
    }
    if (Abs(glm::dot(current, facingRotation_)) > surelyWithin) return facingRotation_;
    return RotateTowards(current, facingRotation_, turn);
}

}  // namespace engine
