// Saving never destroys the previous preferences or scores: the new content
// goes to a file of its own and replaces the old one only when complete.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "game/Levels.h"
#include "persist/Preferences.h"
#include "persist/SafeFile.h"
#include "persist_TempFolder.h"
#include "support/Unprivileged.h"

namespace orl {
namespace {

// Saves into prepared folders, then checks the outcome, the bytes on disk and, with FilesIn, the
// number of entries, which would give away a temporary file left behind. The failures are real
// ones: a child process under a file size limit, a folder an unprivileged user cannot write, a
// missing folder, a loop of links. Two routes are told apart by SaveOutcome: replacing the file by
// a new one, and rewriting it in place where the folder takes no new files. The leftover tests
// pass their own answer to whether a process still runs.
std::size_t FilesIn(const std::string& dir) {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir)) ++count;
  return count;
}

// Runs save in a child whose files may not grow past a few bytes, so that
// the write itself fails (as on a full disk); returns the child's verdict.
bool SaveWithFileSizeLimit(const std::function<bool()>& save) {
  // The limit holds for a whole process, so it is set in a child and the test itself can go on
  // writing. The child leaves through _exit, which skips the exit handlers and buffered output it
  // inherited.
  const pid_t child = ::fork();
  if (child == 0) {
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Once it is
    // ignored, the write returns an error instead, and the save has to deal with it.
    std::signal(SIGXFSZ, SIG_IGN);
    // Soft and hard limit are both 16 bytes: a write of 4096 bytes fails, while one of 10 bytes
    // still fits.
    const rlimit limit{16, 16};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::_exit(save() ? 1 : 0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child that ended by a signal counts as a failed save, just like one that returned false.
  return WIFEXITED(status) && WEXITSTATUS(status) == 1;
}

TEST(SafeFile, WritesAndReplaces) {
  test::TempFolder folder;
  const std::string path = folder.File("data");
  ASSERT_TRUE(WriteFileSafely(path, "first"));
  // The first call created the file, this one replaces it. In a writable folder that goes through
  // a new file, so inPlace stays false.
  const SaveOutcome second = WriteFileSafely(path, "second\n");
  ASSERT_TRUE(second);
  EXPECT_FALSE(second.inPlace);
  EXPECT_EQ(test::ReadBytes(path), "second\n");
  EXPECT_EQ(FilesIn(folder.Dir()), 1u);
  EXPECT_EQ(ReadWholeFile(path), std::optional<std::string>("second\n"));
}

TEST(SafeFile, FailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
  test::TempFolder folder;
  const std::string path = folder.File("data");
  test::WriteBytes(path, "old content");
  EXPECT_FALSE(SaveWithFileSizeLimit([&] { return WriteFileSafely(path, std::string(4096, 'n')); }));
  // The new content is 4096 bytes against a limit of 16, so the write breaks off partway; the old
  // file must not have been touched by then.
  EXPECT_EQ(test::ReadBytes(path), "old content");
  EXPECT_EQ(FilesIn(folder.Dir()), 1u);
}

TEST(SafeFile, FailedPreferencesAndScoresSavesKeepThePreviousFiles) {
  test::TempFolder folder;
  const std::string oldPrefs = "\xEF\xBB\xBF\n[Settings]\nLanguage = de_DE\nMusic = 0\n";
  const std::string oldScores = std::string(50 * 2, '\n');
  test::WriteBytes(folder.File("Orlimen.prefs"), oldPrefs);
  test::WriteBytes(folder.File("Orlimen.scores"), oldScores);

  SettingsRecord settings;
  LevelState levels;
  BuildLevelTable(levels);
  // The verdict on the preferences is not looked at here; what counts is that the old bytes are
  // still there below. For the scores the failure itself is checked too.
  SaveWithFileSizeLimit([&] {
    SavePreferences(settings, folder.Dir());
    return true;
  });
  EXPECT_FALSE(SaveWithFileSizeLimit([&] { return SaveScores(levels, folder.Dir()); }));

  EXPECT_EQ(test::ReadBytes(folder.File("Orlimen.prefs")), oldPrefs);
  EXPECT_EQ(test::ReadBytes(folder.File("Orlimen.scores")), oldScores);
  EXPECT_EQ(FilesIn(folder.Dir()), 2u);
}

TEST(SafeFile, MissingFolderFailsWithoutCreatingAnything) {
  test::TempFolder folder;
  // The folders on the way are not created either, so the count stays at 0.
  EXPECT_FALSE(WriteFileSafely(folder.File("no/such/file"), "x"));
  EXPECT_EQ(FilesIn(folder.Dir()), 0u);
}

// A folder that the unprivileged user may enter but, once locked, not write:
// a shared or administrator-prepared install.
class SharedFolder {
 public:
  SharedFolder() : dir_(folder_.Dir() + "shared/") {
    ::mkdir(dir_.c_str(), 0755);
    // A user needs search permission on every folder along the path, so the outer folder is opened
    // up as well as the inner one.
    for (const std::string& dir : {folder_.Dir(), dir_}) ::chmod(dir.c_str(), 0755);  // whatever the umask
  }
  // Gives write permission back before folder_ is destroyed, since entries cannot be deleted from
  // a folder that lacks it.
  ~SharedFolder() { ::chmod(dir_.c_str(), 0755); }
  SharedFolder(const SharedFolder&) = delete;
  SharedFolder& operator=(const SharedFolder&) = delete;

  const std::string& Dir() const { return dir_; }
  std::string File(const std::string& name) const { return dir_ + name; }
  // A file with the given bytes and permissions.
  void Put(const std::string& name, const std::string& bytes, mode_t mode) const {
    // The mode is set after writing, so a file may be made read-only, as with 0444. Call this
    // before Lock, because a locked folder takes no new files.
    test::WriteBytes(File(name), bytes);
    ::chmod(File(name).c_str(), mode);
  }
  // Mode 0555 still lets a user enter and list the folder, but not create, rename or delete
  // entries. A file inside can be written if its own mode allows it.
  void Lock() const { ::chmod(dir_.c_str(), 0555); }
  // True for the unprivileged user: the folder really refuses new files.
  bool Refuses() const { return ::access(dir_.c_str(), W_OK) != 0; }

 private:
  // Must stay declared before dir_, which the constructor builds from it.
  test::TempFolder folder_;
  std::string dir_;
};

// The inode tells a rewritten file from a replaced one: it stays the same in place and changes
// when another file is renamed over it. A failed stat gives 0.
ino_t Inode(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

TEST(SafeFile, ReadOnlyFolderKeepsTheOldFile) {
  SharedFolder shared;
  // File and folder both refuse writing, so neither replacing nor rewriting in place can work.
  shared.Put("data", "old", 0444);
  shared.Lock();
  // Root is not held back by permission bits, so the save runs as another user. Refuses is part of
  // the verdict, so the test cannot pass in a folder that was writable after all.
  EXPECT_EQ(test::AsUnprivilegedUser([&] {
              return shared.Refuses() && !WriteFileSafely(shared.File("data"), "new");
            }),
            std::optional<bool>(true));
  EXPECT_EQ(test::ReadBytes(shared.File("data")), "old");
  EXPECT_EQ(FilesIn(shared.Dir()), 1u);
}

TEST(SafeFile, ReadOnlyFolderRewritesAWritableFileInPlace) {
  SharedFolder shared;
  // The old text is longer than the new four bytes, so a rewrite that did not shorten the file
  // would leave its tail behind.
  shared.Put("data", "old content, longer than the new one", 0666);
  const ino_t before = Inode(shared.File("data"));
  shared.Lock();
  EXPECT_EQ(test::AsUnprivilegedUser([&] {
              const SaveOutcome outcome = WriteFileSafely(shared.File("data"), "new\n");
              return shared.Refuses() && outcome.written && outcome.inPlace;
            }),
            std::optional<bool>(true));
  EXPECT_EQ(test::ReadBytes(shared.File("data")), "new\n");
  EXPECT_EQ(Inode(shared.File("data")), before);
  EXPECT_EQ(FilesIn(shared.Dir()), 1u);
  struct stat info {};
  ASSERT_EQ(::stat(shared.File("data").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0666u);
}

// What the player changed survives: the music switched off, stars earned.
TEST(SafeFile, ReadOnlyFolderKeepsPreferencesAndScoresOfTheRun) {
  SharedFolder shared;
  LevelState levels;
  BuildLevelTable(levels);
  shared.Put("Orlimen.prefs", "\xEF\xBB\xBF\n[Settings]\nMusic = 1\n", 0666);
  shared.Put("Orlimen.scores", ScoresText(levels), 0666);
  shared.Lock();
  // Changed only after the old scores went to disk, so the 3 stars and the open level read back
  // below can only come from the save.
  levels.At(0, 0).BestStars = 3;
  levels.At(1, 0).Locked = 0;
  SettingsRecord settings;
  settings.Music = 0;
  EXPECT_EQ(test::AsUnprivilegedUser([&] {
              const SaveOutcome prefs = SavePreferences(settings, shared.Dir());
              const SaveOutcome scores = SaveScores(levels, shared.Dir());
              return shared.Refuses() && prefs && prefs.inPlace && scores && scores.inPlace;
            }),
            std::optional<bool>(true));

  SettingsRecord loadedSettings;
  ASSERT_EQ(LoadPreferences(loadedSettings, shared.Dir()), 1);
  EXPECT_EQ(loadedSettings.Music, 0);
  LevelState loaded;
  BuildLevelTable(loaded);
  ASSERT_TRUE(LoadScores(loaded, shared.Dir()));
  EXPECT_EQ(loaded.At(0, 0).BestStars, 3);
  EXPECT_EQ(loaded.At(1, 0).Locked, 0);
  EXPECT_EQ(FilesIn(shared.Dir()), 2u);
}

// In place nothing is all or nothing; a rewrite that fails halfway (a full
// disk) puts the old bytes back.
TEST(SafeFile, FailedRewriteInPlaceKeepsTheOldBytes) {
  SharedFolder shared;
  // These 10 bytes fit under the 16-byte limit while the 4096 new ones do not, so putting the old
  // content back can succeed where the rewrite fails.
  shared.Put("data", "old bytes!", 0666);
  shared.Lock();
  EXPECT_EQ(test::AsUnprivilegedUser([&] {
              return shared.Refuses() && !SaveWithFileSizeLimit([&] {
                return WriteFileSafely(shared.File("data"), std::string(4096, 'n')).written;
              });
            }),
            std::optional<bool>(true));
  EXPECT_EQ(test::ReadBytes(shared.File("data")), "old bytes!");
  EXPECT_EQ(FilesIn(shared.Dir()), 1u);
}

// Gives the text stored in the link itself, without following it, or an empty string if it cannot
// be read.
std::string LinkText(const std::string& path) {
  std::error_code error;
  return std::filesystem::read_symlink(path, error).string();
}

// Uses lstat, since stat would follow the link and describe its target.
bool IsLink(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

// A linked preferences or scores file stays a link; the file it leads to
// gets the new content, and its folder the new file and the rename.
TEST(SafeFile, LinksStayLinksAndTheirTargetsAreWritten) {
  struct Link {
    const char* name;    // in saves/
    const char* target;  // "{root}" stands for the test's folder
  };
  struct Case {
    const char* label;
    std::vector<Link> links;  // the first is the file saved
    bool targetExists;
  };
  // In the chain, both links lie in saves/, and their relative texts are resolved from there. The
  // dangling link has no target yet, so saving has to create it in elsewhere/ and not put a file
  // in place of the link.
  const Case cases[] = {
      {"absolute", {{"Orlimen.prefs", "{root}elsewhere/prefs"}}, true},
      {"relative", {{"Orlimen.prefs", "../elsewhere/prefs"}}, true},
      {"chain", {{"Orlimen.prefs", "second"}, {"second", "../elsewhere/prefs"}}, true},
      {"dangling", {{"Orlimen.scores", "../elsewhere/prefs"}}, false},
  };
  for (const Case& c : cases) {
    test::TempFolder folder;
    std::filesystem::create_directory(folder.Dir() + "saves");
    std::filesystem::create_directory(folder.Dir() + "elsewhere");
    const std::string target = folder.Dir() + "elsewhere/prefs";
    if (c.targetExists) test::WriteBytes(target, "old");
    for (const Link& link : c.links) {
      std::string text = link.target;
      // "{root}" is six characters long, so "{root}elsewhere/prefs" becomes the test folder's path
      // followed by "elsewhere/prefs".
      if (text.rfind("{root}", 0) == 0) text = folder.Dir() + text.substr(6);
      std::filesystem::create_symlink(text, folder.Dir() + "saves/" + link.name);
    }
    const std::string saved = folder.Dir() + "saves/" + c.links[0].name;
    const std::string before = LinkText(saved);

    const SaveOutcome outcome = WriteFileSafely(saved, "new");
    EXPECT_TRUE(outcome.written && !outcome.inPlace) << c.label;
    EXPECT_TRUE(IsLink(saved)) << c.label;
    EXPECT_EQ(LinkText(saved), before) << c.label;
    EXPECT_EQ(test::ReadBytes(target), "new") << c.label;
    // Only the links may be in saves/, and only the target in elsewhere/: a temporary file left in
    // either would raise its count.
    EXPECT_EQ(FilesIn(folder.Dir() + "saves"), c.links.size()) << c.label;
    EXPECT_EQ(FilesIn(folder.Dir() + "elsewhere"), 1u) << c.label;
  }
}

TEST(SafeFile, LoopOfLinksIsLeftAlone) {
  test::TempFolder folder;
  // The link names itself, so following it never reaches a file. The save has to give up and leave
  // the link as it is.
  std::filesystem::create_symlink("Orlimen.prefs", folder.File("Orlimen.prefs"));
  EXPECT_FALSE(WriteFileSafely(folder.File("Orlimen.prefs"), "new"));
  EXPECT_TRUE(IsLink(folder.File("Orlimen.prefs")));
  EXPECT_EQ(FilesIn(folder.Dir()), 1u);
}

// Saves killed before their rename leave "NAME.new-PID-N" behind. Only those
// of ended processes go; a game still running may be writing its own.
TEST(SafeFile, LeftoversOfEndedSavesAreRemoved) {
  test::TempFolder folder;
  const std::string own = std::to_string(::getpid());
  struct Entry {
    std::string name;
    bool removed;
  };
  // Only a full match of the name, ".new-", a process id and a number is removed, and only if that
  // process has ended. A further ending, a missing number, a sign before the id, the id 0 or
  // another file's name each keep the entry.
  const std::vector<Entry> entries = {
      {"Orlimen.prefs.new-4000001-0", true},
      {"Orlimen.prefs.new-4000001-17", true},
      {"Orlimen.prefs.new-4000002-0", false},  // a game that still runs
      {"Orlimen.prefs.new-" + own + "-0", false},
      {"Orlimen.scores.new-4000001-0", false},  // another file's
      {"Orlimen.prefs.new-4000001-0.bak", false},
      {"Orlimen.prefs.new-4000001", false},
      {"Orlimen.prefs.new--4000001-0", false},
      {"Orlimen.prefs.new-+4000001-0", false},
      {"Orlimen.prefs.new-0-0", false},
      {"Orlimen.prefsnew-4000001-0", false},
      {"xOrlimen.prefs.new-4000001-0", false},
      {"Orlimen.prefs", false},
  };
  for (const Entry& e : entries) test::WriteBytes(folder.File(e.name), "x");
  // The name fits and the process has ended, but a folder is not a leftover of a save and stays.
  std::filesystem::create_directory(folder.File("Orlimen.prefs.new-4000001-3"));

  std::vector<std::int64_t> asked;
  // Answers whether the process still runs, which is so for 4000002 alone, and notes each id it is
  // asked about.
  RemoveSaveLeftovers(folder.File("Orlimen.prefs"), [&](std::int64_t pid) {
    asked.push_back(pid);
    return pid == 4000002;
  });
  for (const Entry& e : entries)
    EXPECT_EQ(std::filesystem::exists(folder.File(e.name)), !e.removed) << e.name;
  EXPECT_TRUE(std::filesystem::is_directory(folder.File("Orlimen.prefs.new-4000001-3")));
  // The test's own id must be recognised without asking.
  for (std::int64_t pid : asked) EXPECT_NE(pid, ::getpid());
}

// Saves through a link leave their new files beside the link's target;
// older saves replaced the link and left theirs beside it.
TEST(SafeFile, LeftoversGoBesideALinkAndItsTarget) {
  test::TempFolder folder;
  std::filesystem::create_directory(folder.Dir() + "elsewhere");
  test::WriteBytes(folder.Dir() + "elsewhere/prefs", "old");
  // The first two go: the target's name in the target's folder, and the link's name in the link's
  // folder. The third has the link's name but lies in the target's folder, so it belongs to
  // neither and stays.
  for (const char* name : {"elsewhere/prefs.new-4000001-0", "Orlimen.prefs.new-4000001-0",
                           "elsewhere/Orlimen.prefs.new-4000001-0"})
    test::WriteBytes(folder.Dir() + name, "x");
  std::filesystem::create_symlink("elsewhere/prefs", folder.File("Orlimen.prefs"));
  RemoveSaveLeftovers(folder.File("Orlimen.prefs"), [](std::int64_t) { return false; });
  EXPECT_FALSE(std::filesystem::exists(folder.Dir() + "elsewhere/prefs.new-4000001-0"));
  EXPECT_FALSE(std::filesystem::exists(folder.Dir() + "Orlimen.prefs.new-4000001-0"));
  EXPECT_TRUE(std::filesystem::exists(folder.Dir() + "elsewhere/Orlimen.prefs.new-4000001-0"));
  EXPECT_EQ(test::ReadBytes(folder.Dir() + "elsewhere/prefs"), "old");
  EXPECT_TRUE(IsLink(folder.File("Orlimen.prefs")));
}

TEST(SafeFile, ReplacedFileKeepsItsPermissions) {
  test::TempFolder folder;
  const std::string path = folder.File("data");
  test::WriteBytes(path, "old");
  ::chmod(path.c_str(), 0600);
  // Saving puts a new file in place of the old one, so it has to take over the 0600 or others
  // could gain access to it.
  ASSERT_TRUE(WriteFileSafely(path, "new"));
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(SafeFile, ReadingRefusesFoldersAndMissingFiles) {
  test::TempFolder folder;
  EXPECT_FALSE(ReadWholeFile(folder.Dir()).has_value());
  EXPECT_FALSE(ReadWholeFile(folder.File("missing")).has_value());
  test::WriteBytes(folder.File("empty"), "");
  // An empty file gives an empty string and not nullopt, so a caller can tell it from a missing
  // one.
  EXPECT_EQ(ReadWholeFile(folder.File("empty")), std::optional<std::string>(""));
}

}  // namespace
}  // namespace orl
