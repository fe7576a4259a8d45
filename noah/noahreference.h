#ifndef NOAH_NOAHREFERENCE_H
#define NOAH_NOAHREFERENCE_H

class Noah;

// The process-wide reference through which the exports reach the one Noah
// object. An export holds it for the length of its call; the object withdraws
// it first thing when it is destroyed and then waits until no export holds it.
class NoahReference
{
public:
    // Holds the object, or nothing when none is reachable.
    NoahReference();
    ~NoahReference();
    NoahReference(const NoahReference &) = delete;
    NoahReference &operator=(const NoahReference &) = delete;

    explicit operator bool() const { return held != nullptr; }
    Noah *operator->() const { return held; }

    static void set(Noah *noah);
    // No export reaches the object from now on.
    static void withdraw();
    // Returns once no export holds the object any more.
    static void awaitReleased();

private:
    Noah *held = nullptr;
};

#endif
