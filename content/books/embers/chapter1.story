*background name=bBlack
@author Seven princes have tried it on.
