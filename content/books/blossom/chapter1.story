*background name=bBlack
@author Fifty-one letters, and never a photograph.
