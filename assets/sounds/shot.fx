# One pistol shot in a small room: a noise crack that dies within a tenth of a
# second over a falling low thump, then two wall reflections.
aevalsrc=exprs='0.9*(2*random(0)-1)*exp(-t*30)+0.8*sin(2*PI*(110-60*t)*t)*exp(-t*14)':s=22050:d=1.6,
lowpass=f=6000,
aecho=0.8:0.8:90|210:0.35|0.18,
afade=t=out:st=1.1:d=0.5
