/*
 * Loads assets in two halves: loader threads read files, and the thread that calls update() does
 * the rest. An entry is Reading until its finished job is taken in, waits for its dependencies,
 * becomes Ready when they are loaded, and Loaded once its loader has made the asset. Jobs travel
 * through two queues guarded by the mutex; entries, loaders and counters have no lock and belong
 * to the render thread. An entry lives while load() calls or dependents hold it, and releasing or
 * failing one spreads along the dependency links.
 */
#include "gdx/assets/AssetManager.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "gdx/assets/InternalFileHandleResolver.hpp"
#include "gdx/assets/loaders/DefaultAssetLoaders.hpp"
#include "gdx/core/Log.hpp"

namespace gdx {
namespace {

constexpr const char* TAG = "AssetManager";

// The type is part of the identity, so one file name can be loaded as two types with separate
// entries and counts.
struct Key {
    std::type_index type = std::type_index(typeid(void));
    std::string name;
    bool operator<(const Key& o) const { return type != o.type ? type < o.type : name < o.name; }
    bool operator==(const Key& o) const { return type == o.type && name == o.name; }
};

// One read on the loader thread. The render thread owns everything but data, deps, error and failed
// while the job is queued or running; those are written by the loader thread before it hands the
// job back.
struct Job {
    Key key;
    AssetLoadRequest request;
    std::shared_ptr<AssetLoader> loader;
    std::shared_ptr<void> data;
    std::vector<AssetDescriptor> deps;
    std::string error;
    bool failed = false;
    // Atomic because the render thread sets it while a loader thread may be testing it. It is
    // tested once, before the read starts; a read already running goes on to its end and its
    // result is dropped later.
    std::atomic<bool> cancelled{false};
};

enum class State { Reading, WaitingForDependencies, Ready, Loaded };

const char* stateName(State s) {
    switch (s) {
        case State::Reading: return "reading";
        case State::WaitingForDependencies: return "waiting for dependencies";
        case State::Ready: return "ready";
        case State::Loaded: return "loaded";
    }
    return "?";
}

struct Entry {
    explicit Entry(AssetDescriptor d) : desc(std::move(d)) {}
    AssetDescriptor desc;
    State state = State::Reading;
    int loads = 0;       // load() calls not yet matched by unload()
    int dependents = 0;  // assets holding this one as a dependency
    bool counted = false;  // counts towards the progress and is not done yet
    // Creation number, which decides the order in which ready assets are made and in which lists
    // are returned.
    std::uint64_t order = 0;
    std::shared_ptr<void> data;   // what the loader read, until the asset is made
    std::shared_ptr<void> asset;
    std::vector<Key> deps;
    // Set from creation until the finished read is taken in. Its address also tells a current read
    // from a stale one when a name was unloaded and loaded again.
    std::shared_ptr<Job> job;
};

// Turns whatever the loader throws into a failed job, because an exception leaving a thread's
// function would end the process. A cancelled job comes back with neither data nor an error, which
// is fine since its entry is already gone.
void runJob(Job& job) {
    if (job.cancelled.load()) return;
    try {
        job.data = job.loader->read(job.request, job.deps);
        if (!job.data) {
            job.failed = true;
            job.error = "the loader read nothing";
        }
    } catch (const std::exception& e) {
        job.failed = true;
        job.error = e.what();
    } catch (...) {
        job.failed = true;
        job.error = "unknown error";
    }
}

}  // namespace

std::string AssetLoadRequest::folder() const {
    // For "ui/skin.json" the slash is at 2, so the first 3 characters, "ui/", are returned; a name
    // without a slash gives an empty folder.
    const std::size_t slash = fileName.find_last_of('/');
    return slash == std::string::npos ? std::string() : fileName.substr(0, slash + 1);
}

struct AssetManager::Impl {
    struct LoaderInfo {
        std::shared_ptr<AssetLoader> loader;
        std::string name;
    };

    AssetManager& self;
    bool threaded;
    bool disposed = false;
    std::map<std::type_index, LoaderInfo> loaders;
    std::map<Key, Entry> entries;
    std::uint64_t nextOrder = 0;
    // Progress counters for assets asked for through load(); dependencies that were not requested
    // themselves are left out. Both go back to 0 once everything has settled.
    int toLoad = 0;
    int loaded = 0;

    // Shared with the loader threads.
    std::mutex mutex;
    std::condition_variable workReady;
    std::condition_variable jobDone;
    std::deque<std::shared_ptr<Job>> jobs;
    std::deque<std::shared_ptr<Job>> done;
    bool stop = false;
    std::vector<std::thread> workers;

    // Threads start in the body, when the mutex, conditions and queues they use have been
    // constructed. Without threads the same job queue is emptied by readOneHere().
    Impl(AssetManager& s, bool t, int loaderThreads) : self(s), threaded(t) {
        if (!threaded) return;
        for (int i = 0; i < loaderThreads; ++i) workers.emplace_back([this] { workerLoop(); });
    }

    ~Impl() { stopWorker(); }

    void stopWorker() {
        if (workers.empty()) return;
        {
            // The flag changes under the mutex so that a worker between testing its condition and
            // going to sleep cannot miss the wake-up.
            std::lock_guard<std::mutex> lock(mutex);
            stop = true;
        }
        workReady.notify_all();
        // Waits for reads already running; jobs still queued are left unread. Clearing the list
        // afterwards makes a second call do nothing, as when the destructor follows dispose().
        for (std::thread& worker : workers) worker.join();
        workers.clear();
    }

    void workerLoop() {
        std::unique_lock<std::mutex> lock(mutex);
        while (true) {
            workReady.wait(lock, [this] { return stop || !jobs.empty(); });
            // Tested before the queue, so stopping does not first work off the remaining jobs.
            if (stop) return;
            std::shared_ptr<Job> job = std::move(jobs.front());
            jobs.pop_front();
            // The lock is released for the read itself; otherwise the loader threads would read
            // one at a time and the render thread would block on the queues.
            lock.unlock();
            runJob(*job);
            lock.lock();
            done.push_back(std::move(job));
            jobDone.notify_all();
        }
    }

    std::string typeName(std::type_index type) const {
        auto it = loaders.find(type);
        return it != loaders.end() ? it->second.name : type.name();
    }

    std::string describe(const Key& key) const { return "'" + key.name + "' (" + typeName(key.type) + ")"; }

    // ---- queueing ---------------------------------------------------------------------------

    // A new entry for the descriptor, its read handed to the loader threads; a dependency's read
    // goes into `batch` for queueFirst() instead. False when the type has no loader.
    bool create(const AssetDescriptor& desc, const Key& key, std::vector<std::shared_ptr<Job>>* batch = nullptr) {
        auto it = loaders.find(desc.type);
        if (it == loaders.end() || !it->second.loader) {
            Log::error(TAG, "No loader for the type of '" + desc.fileName + "' (" + std::string(desc.type.name()) + ")");
            return false;
        }
        Entry entry(desc);
        entry.order = nextOrder++;
        auto job = std::make_shared<Job>();
        job->key = key;
        job->request.fileName = desc.fileName;
        // Resolved here, on the calling thread, so the resolver is not called from the loader
        // threads.
        job->request.path = self.resolver_->resolve(desc.fileName);
        job->request.parameters = desc.parameters;
        job->loader = it->second.loader;
        entry.job = job;
        // The entry goes into the map before the job is queued, so a finished job finds its entry
        // unless that has been removed since.
        entries.emplace(key, std::move(entry));
        if (batch) {
            batch->push_back(std::move(job));
            return true;
        }
        {
            std::lock_guard<std::mutex> lock(mutex);
            jobs.push_back(job);
        }
        if (threaded) workReady.notify_one();
        return true;
    }

    // The reads of an asset's dependencies go before everything else, so the asset waiting for
    // them is finished early; the largest files first, so that the longest decode starts first
    // and the others fill the loader threads around it.
    void queueFirst(std::vector<std::shared_ptr<Job>>& batch) {
        if (batch.empty()) return;
        std::vector<std::pair<std::uintmax_t, std::shared_ptr<Job>>> sized;
        for (auto& job : batch) {
            std::error_code ec;
            const std::uintmax_t size = std::filesystem::file_size(job->request.path, ec);
            // A file whose size cannot be found counts as 0 and sorts to the end; its own read
            // then reports what is wrong.
            sized.emplace_back(ec ? 0 : size, std::move(job));
        }
        batch.clear();
        std::stable_sort(sized.begin(), sized.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        {
            std::lock_guard<std::mutex> lock(mutex);
            // Pushing to the front reverses the order, so the walk goes backwards: sizes 9, 5, 2
            // are pushed as 2, 5, 9 and stand in the queue as 9, 5, 2. One lock for the whole
            // batch keeps a worker from taking a small file before the largest is in place.
            for (auto it = sized.rbegin(); it != sized.rend(); ++it) jobs.push_front(std::move(it->second));
        }
        if (threaded) workReady.notify_all();
    }

    void load(const AssetDescriptor& desc) {
        if (disposed) {
            Log::error(TAG, "Load of '" + desc.fileName + "' after dispose; ignored");
            return;
        }
        if (desc.fileName.empty()) {
            Log::error(TAG, "Load of an asset without a name; ignored");
            return;
        }
        const Key key{desc.type, desc.fileName};
        auto it = entries.find(key);
        // A repeated load only adds a reference: the first descriptor stays, and parameters given
        // now are ignored. An asset so far known just as a dependency and still loading starts to
        // count towards the progress here.
        if (it != entries.end()) {
            Entry& e = it->second;
            ++e.loads;
            if (e.state != State::Loaded && !e.counted) {
                e.counted = true;
                ++toLoad;
            }
            return;
        }
        // With no loader for the type there is no entry and nothing is counted, so the progress is
        // not held up.
        if (!create(desc, key)) return;
        Entry& e = entries.at(key);
        e.loads = 1;
        e.counted = true;
        ++toLoad;
    }

    // True when `from` needs `target`, directly or through other assets.
    bool needs(const Key& from, const Key& target, int depth = 0) const {
        // Also catches an asset that lists itself.
        if (from == target) return true;
        if (depth > 64) return true;  // deeper than any real asset chain: treat as a cycle
        auto it = entries.find(from);
        if (it == entries.end()) return false;
        // Links are known only for entries whose read was taken in, so a cycle shows when its last
        // link is added. If A already lists B and B's read now names A, needs(A, B) finds B among
        // A's links.
        for (const Key& d : it->second.deps) {
            if (needs(d, target, depth + 1)) return true;
        }
        return false;
    }

    // ---- releasing --------------------------------------------------------------------------

    void finishCounted(Entry& e) {
        // The flag makes each counted entry add to loaded once, whether it was made, failed or was
        // released. Failures must add too, or the progress would stop short of 1.
        if (e.counted) {
            e.counted = false;
            ++loaded;
        }
    }

    void releaseDependency(const Key& key) {
        auto it = entries.find(key);
        if (it == entries.end()) return;
        if (it->second.dependents > 0) --it->second.dependents;
        // May remove the dependency and go on to its own dependencies, so a whole unused chain
        // goes in one call.
        releaseIfUnused(key);
    }

    void releaseIfUnused(const Key& key) {
        auto it = entries.find(key);
        if (it == entries.end() || it->second.loads > 0 || it->second.dependents > 0) return;
        // Moved out and erased before its dependencies are released, so the recursion works on a
        // map without this entry and no iterator is kept across further erasing.
        Entry e = std::move(it->second);
        entries.erase(it);
        if (e.job) e.job->cancelled = true;
        finishCounted(e);
        for (const Key& d : e.deps) releaseDependency(d);
        // e.asset goes here, on the render thread.
    }

    void fail(const Key& failedKey, const std::string& reason) {
        // Callers often pass a key that lives inside the entry about to be erased: keep a copy.
        const Key key = failedKey;
        // An asset reached by two paths may have failed already; the second call ends here and
        // records no second failure.
        auto it = entries.find(key);
        if (it == entries.end()) return;
        Entry e = std::move(it->second);
        entries.erase(it);
        if (e.job) e.job->cancelled = true;
        finishCounted(e);
        Log::error(TAG, "Cannot load " + describe(key) + ": " + reason);
        self.failures_.emplace_back(key.name, reason);
        // The failed asset held one reference on each of these, so those nobody else holds are
        // unloaded.
        for (const Key& d : e.deps) releaseDependency(d);
        // Whatever waits for this asset cannot be made either.
        std::vector<Key> parents;
        // Collected first because failing a parent erases entries, which must not happen during
        // this loop. The recursion ends since each call that goes on removes an entry.
        for (const auto& [k, other] : entries) {
            if (std::find(other.deps.begin(), other.deps.end(), key) != other.deps.end()) parents.push_back(k);
        }
        for (const Key& p : parents) fail(p, "it needs " + describe(key) + ", which failed");
    }

    // ---- steps ------------------------------------------------------------------------------

    // Takes in every read the loader thread has finished. True when there was one.
    bool takeFinishedReads() {
        std::deque<std::shared_ptr<Job>> finished;
        {
            std::lock_guard<std::mutex> lock(mutex);
            // Swapping keeps the lock short; loader threads can hand in more reads while these are
            // worked through.
            finished.swap(done);
        }
        for (auto& job : finished) {
            auto it = entries.find(job->key);
            if (it == entries.end() || it->second.job != job) continue;  // unloaded or cleared meanwhile
            Entry& e = it->second;
            // The read is over, so there is no job left to cancel if the entry fails or is
            // released from here on.
            e.job.reset();
            if (job->failed) {
                fail(job->key, job->error);
                continue;
            }
            e.data = std::move(job->data);
            e.state = State::WaitingForDependencies;
            const Key key = job->key;
            std::string problem;
            std::vector<std::shared_ptr<Job>> batch;
            for (const AssetDescriptor& dep : job->deps) {
                const Key dk{dep.type, dep.fileName};
                if (dep.fileName.empty()) continue;
                // Tested before the link is made, so the stored links stay free of cycles and the
                // recursive walks over them end.
                if (needs(dk, key)) {
                    problem = "it depends on itself through " + describe(dk);
                    break;
                }
                auto dit = entries.find(dk);
                if (dit == entries.end()) {
                    if (!create(dep, dk, &batch)) {
                        problem = "no loader for its dependency '" + dep.fileName + "'";
                        break;
                    }
                    dit = entries.find(dk);
                }
                // The count and the link are made together, one for one. A dependency listed twice
                // is counted twice and stored twice, so releasing the links one by one still
                // brings the count to 0.
                ++dit->second.dependents;
                entries.at(key).deps.push_back(dk);
            }
            queueFirst(batch);
            // Links made before the problem are already in deps, so fail() releases them and
            // cancels the reads of those nothing else holds.
            if (!problem.empty()) fail(key, problem);
        }
        return !finished.empty();
    }

    void promoteWaiting() {
        for (auto& [key, e] : entries) {
            if (e.state != State::WaitingForDependencies) continue;
            // Starts true, so an asset without dependencies becomes ready at once. The test asks
            // for Loaded, not Ready: in a chain where A needs B and B needs C, C must be made
            // before B can be, and B before A.
            bool all = true;
            for (const Key& d : e.deps) {
                auto it = entries.find(d);
                if (it == entries.end() || it->second.state != State::Loaded) {
                    all = false;
                    break;
                }
            }
            if (all) e.state = State::Ready;
        }
    }

    // Picks the ready entry created first. The pointer refers to a key inside the map and is good
    // until that entry is erased.
    const Key* firstReady() const {
        const Key* best = nullptr;
        std::uint64_t bestOrder = 0;
        for (const auto& [key, e] : entries) {
            if (e.state == State::Ready && (!best || e.order < bestOrder)) {
                best = &key;
                bestOrder = e.order;
            }
        }
        return best;
    }

    void makeAsset(const Key& key) {
        Entry& e = entries.at(key);
        auto loader = loaders.find(key.type);
        AssetLoadRequest request{key.name, self.resolver_->resolve(key.name), e.desc.parameters};
        std::shared_ptr<void> asset;
        try {
            // Thrown so that a missing loader, an empty result and a loader's own exception all
            // end in the same fail() call.
            if (loader == loaders.end() || !loader->second.loader) throw std::runtime_error("its loader was removed");
            asset = loader->second.loader->create(self, request, std::move(e.data));
            if (!asset) throw std::runtime_error("the loader made nothing");
        } catch (const std::exception& ex) {
            fail(key, ex.what());
            return;
        }
        auto it = entries.find(key);  // a loader may have touched the manager
        // Whatever removed the entry has already settled its progress count, so the new asset is
        // simply let go.
        if (it == entries.end()) return;
        it->second.data.reset();
        it->second.asset = std::move(asset);
        it->second.state = State::Loaded;
        finishCounted(it->second);
    }

    // Without a loader thread: reads the next queued file here. True when there was one.
    bool readOneHere() {
        std::shared_ptr<Job> job;
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (jobs.empty()) return false;
            job = std::move(jobs.front());
            jobs.pop_front();
        }
        runJob(*job);
        {
            std::lock_guard<std::mutex> lock(mutex);
            // Goes through the done queue like a threaded read, so takeFinishedReads() handles
            // both cases.
            done.push_back(std::move(job));
        }
        return true;
    }

    // One unit of work. False when nothing could be done right now.
    bool work() {
        // Takes in all finished reads but makes at most one asset per call, which lets update()
        // check its time limit between assets. Promotion comes after the intake, so an asset
        // without dependencies can be made in the same call that took in its read.
        bool did = takeFinishedReads();
        promoteWaiting();
        if (const Key* key = firstReady()) {
            makeAsset(*key);
            return true;
        }
        // Reads a file only when no asset is ready, so data already read is turned into assets
        // before more is taken into memory.
        if (!threaded && readOneHere()) {
            takeFinishedReads();
            promoteWaiting();
            return true;
        }
        return did;
    }

    bool finished() const {
        for (const auto& [key, e] : entries) {
            // Failed assets are erased, so they do not hold this up; an empty manager counts as
            // finished.
            if (e.state != State::Loaded) return false;
        }
        return true;
    }

    bool settle() {
        if (!finished()) return false;
        // Starting again from 0 keeps a later batch from beginning with the earlier one's
        // progress.
        toLoad = loaded = 0;
        return true;
    }

    void clear() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            // Reads running on a loader thread are no longer in this queue; the entries' own job
            // pointers reach those below. Their results arrive after the clear and are dropped, as
            // no entry holds that job.
            for (auto& job : jobs) job->cancelled = true;
            jobs.clear();
            done.clear();
        }
        for (auto& [key, e] : entries) {
            if (e.job) e.job->cancelled = true;
        }
        entries.clear();
        toLoad = loaded = 0;
    }
};

int AssetManager::defaultLoaderThreads() {
    // Decoding scales with the cores until the render thread's uploads are the bottleneck; the
    // render thread keeps a core of its own.
    const unsigned cores = std::thread::hardware_concurrency();
    // With 8 cores this gives 4, with 3 it gives 2. A single core, or 0 when the number is
    // unknown, gives 1.
    return static_cast<int>(std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 4u));
}

AssetManager::AssetManager(std::shared_ptr<FileHandleResolver> resolver, bool threaded, int loaderThreads)
    : resolver_(resolver ? std::move(resolver) : std::make_shared<InternalFileHandleResolver>()) {
    // Must exist before the default loaders are registered, since setLoader() writes into it.
    impl_ = std::make_unique<Impl>(*this, threaded, loaderThreads > 0 ? loaderThreads : defaultLoaderThreads());
    registerDefaultAssetLoaders(*this);
}

AssetManager::~AssetManager() { dispose(); }

void AssetManager::setLoader(std::type_index type, std::shared_ptr<AssetLoader> loader, std::string typeName) {
    // Queued jobs hold their own reference to the previous loader, so replacing it does not pull
    // it away from a running read. A null loader makes later loads of the type fail as if it were
    // not registered.
    impl_->loaders[type] = Impl::LoaderInfo{std::move(loader), std::move(typeName)};
}

AssetLoader* AssetManager::getLoader(std::type_index type) const {
    auto it = impl_->loaders.find(type);
    return it == impl_->loaders.end() ? nullptr : it->second.loader.get();
}

void AssetManager::load(const AssetDescriptor& descriptor) { impl_->load(descriptor); }

bool AssetManager::update() {
    // Reports finished, so a loop that waits for loading ends after dispose().
    if (impl_->disposed) return true;
    const auto start = std::chrono::steady_clock::now();
    // The limit is tested after each unit of work, so at least one is tried per call and a single
    // slow asset can run past the limit.
    while (impl_->work()) {
        const auto elapsed = std::chrono::steady_clock::now() - start;
        if (elapsed >= std::chrono::milliseconds(stepMilliseconds_)) break;
    }
    return impl_->settle();
}

bool AssetManager::update(int milliseconds) {
    // A negative time counts as 0, which still gives one update().
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(milliseconds, 0));
    while (true) {
        if (update()) return true;
        if (std::chrono::steady_clock::now() >= end) return false;
        std::unique_lock<std::mutex> lock(impl_->mutex);
        // Sleeps until a read is handed in, but no longer than 2 ms or the time left, whichever is
        // shorter, so that the deadline is kept and update() is tried again regularly.
        impl_->jobDone.wait_until(lock, std::min(end, std::chrono::steady_clock::now() + std::chrono::milliseconds(2)),
                                  [this] { return !impl_->done.empty(); });
    }
}

void AssetManager::finishLoading() {
    while (!update()) {
        // A ready asset is work for this thread, and without loader threads nobody would signal
        // jobDone; waiting in either case would only lose time.
        if (impl_->firstReady() || !impl_->threaded) continue;
        std::unique_lock<std::mutex> lock(impl_->mutex);
        impl_->jobDone.wait_for(lock, std::chrono::milliseconds(5), [this] { return !impl_->done.empty(); });
    }
}

float AssetManager::getProgress() const {
    // Nothing requested means complete, and avoids dividing by 0. A requested atlas with two
    // dependencies counts as 1, so the value stays 0 until the atlas itself is made.
    if (impl_->toLoad <= 0) return 1.0f;
    return std::min(1.0f, static_cast<float>(impl_->loaded) / static_cast<float>(impl_->toLoad));
}

bool AssetManager::isFinished() const { return impl_->finished(); }

int AssetManager::getQueuedAssets() const {
    int n = 0;
    for (const auto& [key, e] : impl_->entries) n += e.state != State::Loaded ? 1 : 0;
    return n;
}

int AssetManager::getLoadedAssets() const {
    int n = 0;
    for (const auto& [key, e] : impl_->entries) n += e.state == State::Loaded ? 1 : 0;
    return n;
}

bool AssetManager::isLoaded(const std::string& fileName, std::type_index type) const {
    auto it = impl_->entries.find(Key{type, fileName});
    return it != impl_->entries.end() && it->second.state == State::Loaded;
}

bool AssetManager::isLoaded(const std::string& fileName) const {
    for (const auto& [key, e] : impl_->entries) {
        if (key.name == fileName && e.state == State::Loaded) return true;
    }
    return false;
}

std::shared_ptr<void> AssetManager::get(const std::string& fileName, std::type_index type) const {
    auto it = impl_->entries.find(Key{type, fileName});
    if (it == impl_->entries.end() || it->second.state != State::Loaded) {
        Log::error(TAG, "Asset not loaded: " + impl_->describe(Key{type, fileName}));
        return nullptr;
    }
    // The caller shares ownership: the object stays alive while this pointer is held, even after
    // the manager has unloaded it.
    return it->second.asset;
}

std::vector<std::shared_ptr<void>> AssetManager::getAll(std::type_index type) const {
    std::vector<std::pair<std::uint64_t, std::shared_ptr<void>>> found;
    for (const auto& [key, e] : impl_->entries) {
        if (key.type == type && e.state == State::Loaded) found.emplace_back(e.order, e.asset);
    }
    // The map is sorted by type and name; sorting by creation number returns the assets in the
    // order their entries were made.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::shared_ptr<void>> out;
    out.reserve(found.size());
    for (auto& f : found) out.push_back(std::move(f.second));
    return out;
}

std::vector<std::string> AssetManager::getAssetNames(std::type_index type) const {
    std::vector<std::pair<std::uint64_t, std::string>> found;
    for (const auto& [key, e] : impl_->entries) {
        if (key.type == type && e.state == State::Loaded) found.emplace_back(e.order, key.name);
    }
    // Creation numbers are unique, so the names never decide the order.
    std::sort(found.begin(), found.end());
    std::vector<std::string> out;
    for (auto& f : found) out.push_back(std::move(f.second));
    return out;
}

void AssetManager::unload(const std::string& fileName, std::type_index type) {
    const Key key{type, fileName};
    auto it = impl_->entries.find(key);
    if (it == impl_->entries.end()) {
        Log::error(TAG, "Unload of an asset that is not loaded: " + impl_->describe(key));
        return;
    }
    Entry& e = it->second;
    // An asset held only by others cannot be released from outside, which would leave its
    // dependents without it.
    if (e.loads <= 0) {
        Log::error(TAG, "Unload of " + impl_->describe(key) + " ignored: " + std::to_string(e.dependents) +
                            " other asset(s) still need it and it was never loaded on its own");
        return;
    }
    --e.loads;
    if (e.loads == 0 && e.counted) {
        // Nobody asked for it on its own any more: it no longer counts towards the progress.
        e.counted = false;
        ++impl_->loaded;
    }
    // Keeps the entry if other assets still depend on it.
    impl_->releaseIfUnused(key);
}

void AssetManager::unload(const std::string& fileName) {
    // The types are collected first because unloading erases entries from the map being walked.
    std::vector<std::type_index> types;
    for (const auto& [key, e] : impl_->entries) {
        if (key.name == fileName) types.push_back(key.type);
    }
    if (types.empty()) {
        Log::error(TAG, "Unload of an asset that is not loaded: '" + fileName + "'");
        return;
    }
    for (auto type : types) unload(fileName, type);
}

int AssetManager::getReferenceCount(const std::string& fileName, std::type_index type) const {
    auto it = impl_->entries.find(Key{type, fileName});
    // Two load() calls and one dependent give 3; an unknown asset gives 0.
    return it == impl_->entries.end() ? 0 : it->second.loads + it->second.dependents;
}

std::vector<std::string> AssetManager::getDependencies(const std::string& fileName, std::type_index type) const {
    std::vector<std::string> out;
    auto it = impl_->entries.find(Key{type, fileName});
    if (it == impl_->entries.end()) return out;
    // Direct dependencies only, and none until the asset's read has been taken in.
    for (const Key& d : it->second.deps) out.push_back(d.name);
    return out;
}

void AssetManager::clear() {
    impl_->clear();
    failures_.clear();
}

void AssetManager::dispose() {
    if (!impl_ || impl_->disposed) return;
    // Cleared before the threads are stopped, so queued reads are dropped and the join waits just
    // for those already running. Later calls, such as the destructor's, return at the check above.
    clear();
    impl_->stopWorker();
    impl_->disposed = true;
}

std::string AssetManager::getDiagnostics() const {
    std::vector<std::pair<std::uint64_t, const Key*>> keys;
    // Pointers to map keys are enough, since nothing changes the map while the text is built.
    for (const auto& [key, e] : impl_->entries) keys.emplace_back(e.order, &key);
    std::sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::ostringstream out;
    out << "AssetManager: " << getLoadedAssets() << " loaded, " << getQueuedAssets() << " loading";
    for (const auto& [order, key] : keys) {
        const Entry& e = impl_->entries.at(*key);
        out << "\n" << key->name << ", " << impl_->typeName(key->type) << ", " << stateName(e.state)
            << ", refs: " << (e.loads + e.dependents);
        if (!e.deps.empty()) {
            out << ", deps: [";
            for (std::size_t i = 0; i < e.deps.size(); ++i) out << (i ? ", " : "") << e.deps[i].name;
            out << "]";
        }
    }
    return out.str();
}

}  // namespace gdx
