/*
 * Exercises a keyed store that holds values of different types and gives them back by type. Set
 * returns the bundle, so calls can be chained, and a later Set on a key replaces the earlier
 * value. Get asks for a type: a missing key gives that type's default, while a stored value of
 * another type raises InvalidCastError. Copies may share one dictionary, depending on whether it
 * existed when the copy was made. The last test pins the order and numbering of the messenger
 * keys.
 */
#include "ApplicationLibrary/Common/Bundle.h"

#include <cstdint>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "ApplicationLibrary/Common/MessengerComparator.h"
#include "Engine/Error.h"

namespace
{
using CodeBase::ApplicationLibrary::Common::Bundle;
using CodeBase::ApplicationLibrary::Common::BundleKeys;
using CodeBase::ApplicationLibrary::Common::MessengerComparator;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

struct Thing
{
};

TEST(BundleTest, SetReplacesChainsAndReadsBackByExactType)
{
    Thing thing;
    Bundle bundle;
    bundle.Set(BundleKeys::COUNT_INT, 1).Set(BundleKeys::COUNT_INT, 2).Set(BundleKeys::GAME_OBJECT, &thing);
    // Stored from a literal but read back as std::string, so Set converts it.
    bundle.Set(BundleKeys::DEFAULT_KEY, "text");
    EXPECT_EQ(bundle.Get<int>(BundleKeys::COUNT_INT), 2);
    EXPECT_EQ(bundle.Get<Thing*>(BundleKeys::GAME_OBJECT), &thing);
    EXPECT_EQ(bundle.Get<std::string>(BundleKeys::DEFAULT_KEY), "text");
    bundle.Clear();
    // After Clear the key is missing, so the read gives 0 and doesn't throw.
    EXPECT_EQ(bundle.Get<int>(BundleKeys::COUNT_INT), 0);
}

TEST(BundleTest, ReadingAnotherTypeOrANullAsAValueFails)
{
    Bundle bundle;
    bundle.Set(BundleKeys::COUNT_INT, int32_t{7})
        .Set(BundleKeys::CHANGE_VALUE, 1.5)
        .Set(BundleKeys::GAME_OBJECT, nullptr);
    // The type read is a template argument and can't vary in a loop, so each read is wrapped in a
    // function. No numeric conversion is made, not even a widening one: a stored int32_t fails as
    // int64_t, and a double fails as float. A stored null fails for bool, int and the Thing
    // struct.
    const std::function<void()> badReads[] = {
        [&] { (void)bundle.Get<int64_t>(BundleKeys::COUNT_INT); },
        [&] { (void)bundle.Get<double>(BundleKeys::COUNT_INT); },
        [&] { (void)bundle.Get<float>(BundleKeys::CHANGE_VALUE); },
        [&] { (void)bundle.Get<bool>(BundleKeys::GAME_OBJECT); },
        [&] { (void)bundle.Get<int>(BundleKeys::GAME_OBJECT); },
        [&] { (void)bundle.Get<Thing>(BundleKeys::GAME_OBJECT); },
    };
    for (size_t i = 0; i < std::size(badReads); ++i)
    {
        // Adds the index to a failure message, since the reads all fail on the same line.
        SCOPED_TRACE(i);
        EXPECT_THROW(badReads[i](), Engine::InvalidCastError);
    }
    // A null still reads as a missing reference.
    EXPECT_EQ(bundle.Get<Thing*>(BundleKeys::GAME_OBJECT), nullptr);
    EXPECT_EQ(bundle.Get<std::string>(BundleKeys::GAME_OBJECT), "");
    EXPECT_FALSE(bundle.Get<std::function<void()>>(BundleKeys::GAME_OBJECT));
}

TEST(BundleTest, CopiesShareTheDictionaryOnlyOnceItExists)
{
    Bundle early;
    // Nothing has been stored yet, so there is no dictionary to share: the Set on early makes one
    // that copyBefore doesn't see.
    Bundle copyBefore = early;
    early.Set(BundleKeys::COUNT_INT, 1);
    EXPECT_EQ(copyBefore.Get<int>(BundleKeys::COUNT_INT), 0);

    Bundle copyAfter = early;
    // This copy was taken after the first Set, so writing through it replaces the 1 in early with
    // 2.
    copyAfter.Set(BundleKeys::COUNT_INT, 2);
    EXPECT_EQ(early.Get<int>(BundleKeys::COUNT_INT), 2);

    // Reading makes the dictionary too, so a copy taken after a read shares it.
    Bundle read;
    (void)read.Get<int>(BundleKeys::NONE);
    Bundle copyOfRead = read;
    copyOfRead.Set(BundleKeys::NONE, 3);
    EXPECT_EQ(read.Get<int>(BundleKeys::NONE), 3);
}

TEST(MessengerComparatorTest, ComparesKeyNumbers)
{
    // The sign follows the numbers behind the keys, so reordering the enum can change these
    // results.
    EXPECT_EQ(MessengerComparator::Compare(MessengerKeys::END, MessengerKeys::NONE), -1);
    EXPECT_EQ(MessengerComparator::Compare(MessengerKeys::ON_CINEMA_AVAILABLE, MessengerKeys::TAP), 1);
    EXPECT_EQ(MessengerComparator::Compare(MessengerKeys::TEST, MessengerKeys::TEST), 0);
    // Pins the key to 1025 + 10 = 1035; a key inserted before it that shifts the numbering would
    // fail here.
    EXPECT_EQ(static_cast<int>(MessengerKeys::PLAYER_BASE_BUILDING_HALL_DIALOG_OPENED), 1025 + 2 * 5);
}
} // namespace
