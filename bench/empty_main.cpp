// The floor the instruction benchmark measures kestrav against: a process that only
// starts and ends.
int main() {
    return 0;
}
