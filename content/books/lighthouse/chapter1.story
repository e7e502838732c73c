*background name=bBlack
@author Nobody is waiting on the quay, and the light is about to fail.
