// The one source of a program that exists to build a precompiled header for a
// group of test programs sharing its flags; it is never run.
int main()
{
    return 0;
}
