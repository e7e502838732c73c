import "../common"

Dot {}
