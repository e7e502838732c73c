import Taleon.Kit

PageDot {
    blocksInput: false
}
