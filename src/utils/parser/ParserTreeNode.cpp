#include "utils/parser/ParserTreeNode.h"

#include <mutex>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define KORVANE_POISON(address, size) ASAN_POISON_MEMORY_REGION(address, size)
#define KORVANE_UNPOISON(address, size) ASAN_UNPOISON_MEMORY_REGION(address, size)
#else
#define KORVANE_POISON(address, size) ((void)(address), (void)(size))
#define KORVANE_UNPOISON(address, size) ((void)(address), (void)(size))
#endif

namespace utils {
namespace parser {

namespace {

// Places for nodes, handed out from blocks in address order; a freed place
// goes on a list (linked through its first bytes) and is taken first. Blocks
// are never given back: at most as many places exist as nodes were ever alive
// at once, which the parser's bounds on messages and spares limit. Free and
// not yet used places are poisoned for the address sanitizer, so that a use
// of a deleted node is still reported.
struct NodePlaces {
    static constexpr std::size_t PLACE = sizeof(ParserTreeNode);
    static constexpr std::size_t PLACES_PER_BLOCK = 512;

    std::mutex mutex;
    void* freePlaces = nullptr;
    char* blockNext = nullptr;
    char* blockEnd = nullptr;
    // Every block, so that the places stay reachable for the leak checker.
    std::vector<char*> blocks;

    void* take() {
        std::lock_guard<std::mutex> lock(mutex);
        if (freePlaces != nullptr) {
            void* place = freePlaces;
            KORVANE_UNPOISON(place, PLACE);
            freePlaces = *static_cast<void**>(place);
            return place;
        }
        if (blockNext == blockEnd) {
            // A failed allocation throws std::bad_alloc, as new does.
            blocks.reserve(blocks.size() + 1);
            blockNext = static_cast<char*>(::operator new(PLACE * PLACES_PER_BLOCK));
            blocks.push_back(blockNext);
            blockEnd = blockNext + PLACE * PLACES_PER_BLOCK;
            KORVANE_POISON(blockNext, PLACE * PLACES_PER_BLOCK);
        }
        void* place = blockNext;
        blockNext += PLACE;
        KORVANE_UNPOISON(place, PLACE);
        return place;
    }

    void give(void* place) {
        std::lock_guard<std::mutex> lock(mutex);
        *static_cast<void**>(place) = freePlaces;
        freePlaces = place;
        KORVANE_POISON(place, PLACE);
    }
};

static_assert(sizeof(ParserTreeNode) >= sizeof(void*) && sizeof(ParserTreeNode) % alignof(ParserTreeNode) == 0,
              "a place must hold the free-list link and keep the next place aligned");

// Never destroyed: nodes may be deleted during the destruction of static
// objects.
NodePlaces& nodePlaces() {
    static NodePlaces* places = new NodePlaces();
    return *places;
}

} // namespace

void* ParserTreeNode::operator new(std::size_t size) {
    if (size != sizeof(ParserTreeNode))
        return ::operator new(size);
    return nodePlaces().take();
}

void ParserTreeNode::operator delete(void* node, std::size_t size) {
    if (node == nullptr)
        return;
    if (size != sizeof(ParserTreeNode)) {
        ::operator delete(node);
        return;
    }
    nodePlaces().give(node);
}

ParserTreeNode::ParserTreeNode() : level(0) {}

ParserTreeNode::~ParserTreeNode() {
    for (ParserTreeNode* child : children)
        delete child;
}

std::string ParserTreeNode::toString() const {
    std::string result = text;
    for (const ParserTreeNode* child : children) {
        if (!text.empty())
            result += ' ';
        result += '(';
        result += child->toString();
        result += ')';
    }
    return result;
}

std::string ParserTreeNode::toMonitorString() const {
    std::string result = text;
    for (const ParserTreeNode* child : children) {
        result += '\n';
        for (int i = 0; i < level + 1; ++i)
            result += "   ";
        result += '(';
        result += child->toMonitorString();
        result += ')';
    }
    return result;
}

} // namespace parser
} // namespace utils
