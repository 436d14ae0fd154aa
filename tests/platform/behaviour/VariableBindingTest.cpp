/*
 * Checks how task fields linked by name are tied to the variables of a tree. Tests add the
 * variables first and then install the sensor, because SetRoot does the binding and logs a warning
 * for each link it can't make. A bound field and its variable share one value, so a write on
 * either side shows on the other; an unbound field keeps a value of its own. The last test covers
 * roots that SetRoot refuses by throwing.
 */
#include "BehaviourTestSupport.h"

#include "platform/behaviour/Repeater.h"

namespace BehaviourTest {
namespace {

using Engine::Behaviour::TransformRef;

// A tree whose sensor links one field of each kind; some variables are missing or of another kind.
class VariableBindingTest : public TreeTest {
protected:
    Sensor& Install() {
        auto sensor = std::make_unique<Sensor>();
        sensor->radius.LinkTo("seeRadius");
        sensor->seen.LinkTo("seeTarget");
        sensor->target.LinkTo("target");
        sensor->targetType.LinkTo("targetType");
        // The records must exist before their links can be set, and resizing later could move
        // them.
        sensor->attacks.resize(2);
        sensor->attacks[0].attackTime.LinkTo("attackTime");
        sensor->attacks[1].attackTime.LinkTo("slowAttackTime");
        // Taken before the move, which passes on ownership but leaves the sensor at the same
        // address.
        Sensor& installed = *sensor;
        tree->SetRoot(std::move(sensor));
        return installed;
    }
};

TEST_F(VariableBindingTest, LinksShareTheTreeVariablesBothWays) {
    auto radius = tree->AddVariable<float>("seeRadius", 10.0f);
    tree->AddVariable<bool>("seeTarget");
    tree->AddVariable<TransformRef>("target");
    tree->AddVariable<TargetKind>("targetType", TargetKind::Fear);
    tree->AddVariable<float>("attackTime", 1.5f);
    tree->AddVariable<float>("slowAttackTime", 3.0f);
    Sensor& sensor = Install();

    EXPECT_EQ(log.Count(Runtime::LogLevel::Warning), 0u);
    EXPECT_EQ(sensor.awakenedWithComponents, 1) << "OnAwake runs once installed, with the owner reachable";
    EXPECT_FLOAT_EQ(sensor.radius.Value(), 10.0f);
    EXPECT_EQ(sensor.targetType.Value(), TargetKind::Fear);
    EXPECT_FLOAT_EQ(sensor.attacks[1].attackTime.Value(), 3.0f) << "links inside listed records bind too";

    // From here on writes go both ways: first from the variable to the field, then from fields to
    // their variables, and last by name through the tree.
    radius->SetValue(0.0f);
    EXPECT_FLOAT_EQ(sensor.radius.Value(), 0.0f);
    sensor.seen.SetValue(true);
    sensor.target.SetValue(&owner->transform());
    EXPECT_EQ(tree->GetVariable<bool>("seeTarget")->Value(), true);
    EXPECT_EQ(tree->GetVariable<TransformRef>("target")->Value().Get(), &owner->transform());
    EXPECT_TRUE(tree->SetVariableValue("targetType", TargetKind::Peace));
    EXPECT_EQ(sensor.targetType.Value(), TargetKind::Peace);
}

TEST_F(VariableBindingTest, MissingOrOtherKindLeavesTheFieldUnboundWithOneWarningEach) {
    tree->AddVariable<float>("seeRadius", 10.0f);
    tree->AddVariable<int>("seeTarget", 1);       // a bool field can't take an int
    tree->AddVariable<float>("target", 2.0f);     // nor a transform field a float
    tree->AddVariable<float>("attackTime", 1.5f); // targetType and slowAttackTime are missing
    Sensor& sensor = Install();

    EXPECT_TRUE(sensor.radius.IsBound());
    for (bool bound : {sensor.seen.IsBound(), sensor.target.IsBound(), sensor.targetType.IsBound(),
                       sensor.attacks[1].attackTime.IsBound()})
        EXPECT_FALSE(bound);
    // Two come from a wrong kind (_seen, _target) and two from a missing variable (_targetType and
    // the second record's AttackTime). The radius and the first record's link bind without a
    // warning.
    EXPECT_EQ(log.Count(Runtime::LogLevel::Warning), 4u);
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Warning,
                             "BehaviorTree 'enemy': root (Sensor)._seen: the variable 'seeTarget' is int, not bool"));
    EXPECT_TRUE(
        log.Contains(Runtime::LogLevel::Warning, "root (Sensor)._targetType: no TargetType variable 'targetType'"));
    // The path uses the names given in HALVO_FIELDS and the index in the list, so "AttackTime"
    // appears here and not the member's name.
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Warning, "root (Sensor)._attacks[1].AttackTime: no float variable"));

    // Unbound fields read their defaults and their writes reach nothing of the tree's.
    EXPECT_FALSE(sensor.target.Value());
    EXPECT_FALSE(sensor.seen.Value());
    // The field takes the value for itself. The int variable of the same name must still read 1
    // afterwards.
    sensor.seen.SetValue(true);
    EXPECT_EQ(tree->GetVariable<int>("seeTarget")->Value(), 1);
    // A lookup needs both the name and the kind to match; asking for the int variable as a bool
    // gives null, and setting it as one returns false.
    EXPECT_EQ(tree->GetVariable<bool>("seeTarget"), nullptr);
    EXPECT_FALSE(tree->SetVariableValue("seeTarget", true));
    EXPECT_FALSE(tree->SetVariableValue("targetType", TargetKind::Stone));

    Tick(3);
    EXPECT_EQ(log.Count(Runtime::LogLevel::Warning), 4u) << "binding is logged once, not per tick";
}

TEST_F(VariableBindingTest, ATreeBuiltInCodeNeedsRegisteredTasksAndWholeDecorators) {
    // This type is left out of the registry on purpose, which alone makes SetRoot refuse it.
    struct Unlisted : Engine::Behaviour::Action {};
    EXPECT_THROW(tree->SetRoot(std::make_unique<Unlisted>()), std::invalid_argument);
    // Repeater needs a child and has none here, so it is refused although a tree file may name its
    // type.
    EXPECT_THROW(tree->SetRoot(std::make_unique<Engine::Behaviour::Repeater>()), std::invalid_argument);
    EXPECT_THROW(tree->SetRoot(nullptr), std::invalid_argument);
    // None of the three refused calls may leave a root behind.
    EXPECT_EQ(tree->root(), nullptr);
    tree->AddVariable<int>("count");
    EXPECT_THROW(tree->AddVariable<float>("count"), std::invalid_argument) << "names are unique in a tree";
}

} // namespace
} // namespace BehaviourTest
