import "../../catalog/ui/common"

PillTab {}
